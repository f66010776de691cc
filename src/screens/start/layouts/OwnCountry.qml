import QtQuick
import Taldris

CountryCardFrame {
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
