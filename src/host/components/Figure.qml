import QtQuick
import Taldris

// A value under its name. With the reader on, the value is a sentence that names itself.
Section {
    id: figure

    required property QtObject name
    property int pixelSize: Theme.bodyText
    // A name of two parts over a value of two lines, as "Can Build (Maximum)" over "540" and "(1,400)": each line
    // stands under its own part, so that the second figure says what it is. Otherwise, and in a right-to-left line,
    // which is already in the order that it is drawn, the two are drawn whole.
    property bool paired: false
    readonly property var pairs: paired && !Host.readerOn && !Host.rightToLeft ? pairsOf(name.text, of.text) : []

    function pairsOf(name, value) {
        const open = name.lastIndexOf(" (")
        const lines = value.split(/\r?\n/).map(line => line.trim()).filter(line => line !== "")
        return open > 0 && lines.length === 2 ? [[name.slice(0, open), lines[0]], [name.slice(open + 1), lines[1]]] : []
    }

    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop
    spacing: 0

    // Its name's height, which the other names beside it take where it is the tallest.
    readonly property real nameHeight: figureName.visible ? figureName.implicitHeight : 0

    Note {
        id: figureName

        of: figure.name
        visible: of.active && text !== "" && !Host.readerOn && figure.pairs.length === 0
        Layout.minimumHeight: figure.parent && figure.parent.tallestName ? figure.parent.tallestName : 0
    }
    Caption { of: figure.of; trimmed: true; font.pixelSize: figure.pixelSize; visible: of.active && text !== "" && figure.pairs.length === 0 }
    Repeater {
        model: figure.pairs

        Section {
            required property var modelData

            spacing: 0
            Note { of: figure.name; text: modelData[0] }
            Caption { of: figure.of; text: modelData[1]; font.pixelSize: figure.pixelSize }
        }
    }
}
