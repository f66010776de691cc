import QtQuick
import Taldris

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
    // A line of Hindi alone is set in the Devanagari face, whose letters hang from a headline and which keeps deep
    // room below them, so that they sat higher in their line than Latin ones do in theirs. Drawn lower by the
    // difference between where the two baselines stand from their lines' middles, they look centred as Latin does.
    // Only such a line stands less high above its baseline than the family's own face, so only such a line follows
    // the heights of its lines as it is laid out.
    function firstAscent() {
        return baselineOffset - topPadding
    }
    readonly property real sag: {
        const ascent = firstAscent()
        if (ascent >= metrics.ascent - 1)
            return 0
        const naturalLine = contentHeight / (Math.max(0, lineCount - 1) * lineHeight + 1)
        return Math.max(0, (metrics.ascent - metrics.descent - (2 * ascent - naturalLine)) / 2)
    }

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    color: Theme.ink
    font.family: Host.fontFamily
    font.pixelSize: Theme.bodyText
    lineHeight: lineSpread * Math.min(1, mostRoom / Math.max(1, metrics.lineSpacing))
    topPadding: -unheldRoom / 2
    bottomPadding: -unheldRoom / 2

    transform: Translate { y: Math.round(plain.sag) }

    FontMetrics { id: metrics; font: plain.font }
}
