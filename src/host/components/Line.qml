import QtQuick
import Taldris

// Items side by side. With `of` it is a Panel, and takes no room while that is hidden.
Box {
    property QtObject of: null

    Layout.fillWidth: true
    visible: !of || of.active
    spacing: Theme.gap
    horizontal: true
    mirrored: LayoutMirroring.enabled
}
