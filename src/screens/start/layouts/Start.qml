import QtQuick
import Taldris

Scroller {
    anchors.fill: parent
    centered: true

    Banner {
        padding: 32

        Picture { sprite: "ui_logo"; size: 144; Layout.alignment: Qt.AlignHCenter }
        Title { of: screen.title; centered: true; font.pixelSize: 32 }
    }
    ActionButton { of: screen.play_button }
    ActionButton { of: screen.join_button }
    ActionButton { of: screen.languageButton; tone: "plain" }
}
