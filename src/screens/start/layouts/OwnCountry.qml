import QtQuick
import Taldris

PageFrame {
    Banner {
        Line {
            spacing: Theme.margin

            Picture { of: screen.leaderFlag; size: 80 }
            Caption { of: screen.leaderNameTxt; font.bold: true; lineHeight: 1.15 }
        }
        Caption { of: screen.subTitleTop; centered: true; ordinaryColor: Theme.accent }
    }
    Card {
        Caption { of: screen.leaderInformationTxt }
    }
    Card {
        of: screen.coolDownInformation

        Line {
            spacing: 14

            Picture { sprite: "ui_clock"; size: 30; Layout.alignment: Qt.AlignTop }
            Caption { of: screen.coolDownInformationTxt }
        }
    }
    OptionRows { of: screen.options }
}
