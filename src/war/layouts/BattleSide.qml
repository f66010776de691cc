import QtQuick
import Taldris

// The head of one column of a battle report. It stays bright where it leads nowhere.
CardButton {
    id: side

    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop
    opacity: 1
    padding: 8

    Picture { sprite: side.of.sprite; size: 32; Layout.alignment: Qt.AlignHCenter }
    Caption { of: side.of; centered: true; font.pixelSize: Theme.smallText; activeFocusOnTab: false; Reader.ignored: true }
}
