import QtQuick
import Taldris

// A button of the start screen, with its icon over its caption.
CardButton {
    id: tile

    property alias sprite: icon.sprite

    Layout.preferredWidth: 1
    Layout.fillHeight: true

    Picture { id: icon; size: 30; Layout.alignment: Qt.AlignHCenter }
    Caption { of: tile.of; centered: true; activeFocusOnTab: false; Reader.ignored: true }
}
