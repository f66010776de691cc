import QtQuick
import Taldris

// Never rich text: players write some of what is shown.
Text {
    id: plain

    // The room between lines, as a share of the font's own. A font that keeps far more room than its letters need,
    // as the Arabic one does, is held to the most that the others keep, or a wrapped text looks like a list.
    property real lineSpread: 1
    readonly property alias metrics: metrics
    readonly property alias sag: metrics.sag

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    color: Theme.ink
    font.family: Host.fontFamily
    font.pixelSize: Theme.bodyText
    lineHeight: lineSpread * metrics.heldShare
    // Qt narrows every line but the last, which keeps the font's whole height, so that a label of one line in such a
    // font stood as tall as it would unheld, with its letters at the top. The padding takes that rest off evenly
    // above and below, so that the last line is as tall as the others and its letters sit in its middle.
    topPadding: -metrics.unheldRoom / 2
    bottomPadding: -metrics.unheldRoom / 2

    // A line of Hindi alone is set in the Devanagari face, whose letters hang from a headline and which keeps deep
    // room below them, so that they sat higher in their line than Latin ones do in theirs. The metrics draw such a
    // line lower by the difference between where the two baselines stand from their lines' middles, so that it
    // looks centred as Latin does, and give that as their sag.
    LineMetrics { id: metrics }
}
