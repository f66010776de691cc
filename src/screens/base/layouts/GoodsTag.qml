import QtQuick
import Taldris

// One of the figures under a GoodsCard's name. It moves to the next line whole, and wraps only as a sentence.
Caption {
    id: tag

    width: Math.min(Math.ceil(unwrapped.advanceWidth) + 1, parent.width)

    // Measured apart, since a wrapping text's own implicit width follows its width.
    TextMetrics { id: unwrapped; text: tag.text; font: tag.font }
}
