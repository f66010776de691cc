import QtQuick
import Taldris
import "patterns.js" as Patterns

// A Caption of several paragraphs, of which some may be a list's items, each after a "•", or after a "*" and a blank
// as a game's terms and rules are written. An item hangs from its mark, as a list is set: its second line starts
// under its first word, not under the mark. Each paragraph keeps the Caption's ways of breaking, and the reader
// speaks the text whole.
Item {
    id: paragraphs

    required property QtObject of
    // As a Caption's.
    property bool trimmed: false
    property real lineSpread: 1
    property bool centered: false
    property color ordinaryColor: Theme.ink

    readonly property string kept: trimmed ? of.text.replace(/^([\u202D\u202E]?) +/gm, "$1").trim() : of.text
    readonly property var items: kept.split(/\r?\n/).map(line => {
        const start = line.match(Patterns.itemStart)
        // An empty line parts two paragraphs, as it did within one text, by a line's height.
        if (!start)
            return {mark: "", text: line || " "}
        const marks = start[1] ?? start[3]
        return {mark: start[2] ?? start[4], text: marks + line.slice(start[0].length)}
    })

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight
    visible: of.active && kept !== ""
    activeFocusOnTab: Host.readerOn || activeFocus
    Reader.role: Accessible.StaticText
    Reader.name: of.spoken

    Section {
        id: column

        width: parent.width
        spacing: 0

        Repeater {
            model: paragraphs.items

            Caption {
                id: paragraph

                required property var modelData
                // The mark's own width and half an em after it, which a blank of most faces is too narrow to part. A
                // Chinese face sets the mark in the middle of a whole em, with room of its own on either side, so the
                // mark counts for half an em at most.
                readonly property real indent: modelData.mark !== ""
                    ? Math.ceil(Math.min(metrics.advanceWidth(modelData.mark), font.pixelSize / 2) + font.pixelSize / 2) : 0

                of: paragraphs.of
                source: modelData.text
                lineSpread: paragraphs.lineSpread
                centered: paragraphs.centered
                ordinaryColor: paragraphs.ordinaryColor
                visible: paragraphs.of.active
                // A paragraph evens its lines as a caption does, but an item, whose padding is its indent, does not.
                evensLines: modelData.mark === ""
                leftPadding: LayoutMirroring.enabled ? 0 : indent
                rightPadding: LayoutMirroring.enabled ? indent : 0
                activeFocusOnTab: false
                Reader.ignored: true

                PlainText {
                    visible: paragraph.modelData.mark !== ""
                    text: paragraph.modelData.mark
                    anchors { left: parent.left; baseline: parent.baseline }
                    font: paragraph.font
                    color: paragraph.color
                }
            }
        }
    }
}
