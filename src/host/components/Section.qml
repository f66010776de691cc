import QtQuick
import Taldris

// A column. With `of` it is a Panel, and takes no room while that is hidden.
Box {
    property QtObject of: null

    Layout.fillWidth: true
    visible: !of || of.active
    spacing: Theme.gap
    // What LayoutMirroring.enabled says inside the game's window, without the attached object that reading it makes
    // in every box.
    mirrored: Host.rightToLeft
}
