import QtQuick
import Taldris

PageFrame {
    moreButtons: IconButton { of: screen.goBackIcon; sprite: "ui_back" }

    Banner {
        Line {
            spacing: 16

            Picture { of: screen.leaderFlag; size: 88 }
            Caption { of: screen.leaderNameTxt; font.bold: true }
        }
        Note { of: screen.subTitleTop }
    }
    Card {
        Caption { of: screen.leaderInformationTxt }
    }
    OptionRows { of: screen.actions }
}
