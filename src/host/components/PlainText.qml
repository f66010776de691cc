import QtQuick

// Never rich text: players write some of what is shown.
Text {
    id: plain

    // The room between lines, as a share of the font's own. A font that keeps far more room than its letters need,
    // as the Arabic one does, is held to the most that the others keep, or a wrapped text looks like a list.
    property real lineSpread: 1
    readonly property real mostRoom: 1.5 * font.pixelSize
    readonly property alias metrics: metrics
    // Qt narrows every line but the last, which keeps the font's whole height, so that a label of one line in such a
    // font stood as tall as it would unheld, with its letters at the top. The padding takes that rest off evenly
    // above and below, so that the last line is as tall as the others and its letters sit in its middle.
    readonly property real unheldRoom: Math.max(0, metrics.lineSpacing * (1 - lineHeight))

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    color: Theme.ink
    font.family: Host.fontFamily
    font.pixelSize: Theme.bodyText
    lineHeight: lineSpread * Math.min(1, mostRoom / Math.max(1, metrics.lineSpacing))
    topPadding: -unheldRoom / 2
    bottomPadding: -unheldRoom / 2

    FontMetrics { id: metrics; font: plain.font }
}
