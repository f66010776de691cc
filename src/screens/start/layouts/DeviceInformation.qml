import QtQuick
import Taldris

PageFrame {
    component Fact: Card {
        property alias sprite: icon.sprite
        property alias label: label.of

        Line {
            spacing: 14

            Picture { id: icon; size: 30 }
            Caption { id: label; trimmed: true }
        }
    }

    Banner {
        Picture { sprite: "ui_logo"; size: 96; Layout.alignment: Qt.AlignHCenter }
        Tagline { of: screen.subMenuTitle; centered: true }
    }
    Fact { sprite: "ui_account"; label: screen.androidVersion }
    Fact { sprite: "ui_device"; label: screen.screenMetrics }
    Fact { sprite: "ui_search"; label: screen.screenDensity }
    Fact { sprite: "ui_display"; label: screen.screenSize }
    Fact { sprite: "ui_link"; label: screen.networkConnectivityTxt }
}
