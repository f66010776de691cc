import QtQuick
import Taldris

// One of the figures under a GoodsCard's name. It moves to the next line whole, and wraps only as a sentence.
Caption {
    width: Math.min(implicitWidth, parent.width)
}
