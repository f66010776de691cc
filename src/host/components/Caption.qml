import QtQuick
import Taldris

// A Label. It wraps, and takes no room while it is hidden or empty.
PlainText {
    id: caption

    required property QtObject of
    property bool centered: false
    // Leaves out the blank lines around the text and the blanks that its lines start with, behind any direction mark.
    property bool trimmed: false
    property color ordinaryColor: Theme.ink
    readonly property string spokenText: of.spoken

    Layout.fillWidth: true
    visible: of.active && text !== ""
    // The game holds a short figure to its label with no-break spaces. Where that piece is wider than the caption,
    // which would break it in the middle, it may break at them after all.
    readonly property string kept: trimmed ? of.text.replace(/^([\u202D\u202E]?) +/gm, "$1").trim() : of.text
    readonly property string widestPiece: kept.includes("\u00A0")
                                          ? kept.split(/[ \n]/).reduce((widest, piece) => piece.length > widest.length ? piece : widest, "")
                                          : ""
    // Set after the width or the text changes, since the width of a caption follows its text.
    property bool loosened: false

    function fit() {
        loosened = widestPiece !== "" && piece.advanceWidth > width
    }

    text: loosened ? kept.replace(/\u00A0/g, " ") : kept
    onWidthChanged: Qt.callLater(fit)
    color: Theme.inkFor(of.color, ordinaryColor)
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    font.underline: activeFocus

    activeFocusOnTab: Host.readerOn || activeFocus
    Accessible.role: Accessible.StaticText
    Accessible.name: spokenText

    TextMetrics { id: piece; font: caption.font; text: caption.widestPiece; onAdvanceWidthChanged: Qt.callLater(caption.fit) }
}
