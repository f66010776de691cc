import QtQuick
import Taldris

AlliancePage {
    Banner {
        Line {
            spacing: Theme.margin

            Picture { of: screen.allianceFlag; size: 80 }
            Section {
                spacing: 4

                Title { of: screen.allianceNameTxt }
                Caption { of: screen.subTitleTop }
            }
        }
    }
    Card {
        Facts { of: screen.allianceInformationTxt; noticesApart: true }
    }
    OptionRows { of: screen.actions }
}
