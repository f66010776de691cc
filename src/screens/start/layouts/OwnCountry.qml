import QtQuick
import Taldris

CountryCardFrame {
    Card {
        of: screen.coolDownInformation

        Line {
            spacing: 14

            Picture { sprite: "ui_clock"; size: 30; Layout.alignment: Qt.AlignTop }
            // Each running cooldown's name and its time left, as a grid like the profile's own facts.
            Facts { of: screen.coolDownInformationTxt }
        }
    }
    OptionRows { of: screen.options }
}
