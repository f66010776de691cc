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
    text: trimmed ? of.text.replace(/^([\u202D\u202E]?) +/gm, "$1").trim() : of.text
    color: Theme.inkFor(of.color, ordinaryColor)
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    font.underline: activeFocus

    activeFocusOnTab: Host.readerOn || activeFocus
    Accessible.role: Accessible.StaticText
    Accessible.name: spokenText
}
