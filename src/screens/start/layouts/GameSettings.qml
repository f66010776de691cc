import QtQuick
import Taldris

PageFrame {
    footer: ActionButton { of: screen.backButton; tone: "plain" }

    Banner {
        Picture { sprite: "ui_account"; size: 56; Layout.alignment: Qt.AlignHCenter }
        Heading { of: screen.PlayerID_txt; centered: true }
    }
    SwitchRows { of: screen.switches }
    OptionRows { of: screen.options }
}
