import QtQuick

// Never rich text: players write some of what is shown.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    color: Theme.ink
    font.family: Host.fontFamily
    font.pixelSize: Theme.bodyText
}
