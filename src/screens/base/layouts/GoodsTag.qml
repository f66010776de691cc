import QtQuick
import Taldris

// One of the figures under a GoodsCard's name. It moves to the next line whole, and wraps only as a sentence.
Caption {
    id: tag

    // The name of the next tag, which that one says itself while the reader is on.
    property bool isName: false

    visible: of.active && text !== "" && !(isName && Host.readerOn)
    readonly property real oneLineWidth: Math.ceil(oneLine.advanceWidth) + 1

    width: Math.min(oneLineWidth, parent.width)
    ordinaryColor: isName ? Theme.dim : Theme.ink

    // A wrapping text's own implicit width changes with its width.
    TextMetrics { id: oneLine; font: tag.font; text: tag.text }
}
