import QtQuick
import Taldris

// What every CountryCard has.
PageFrame {
    Banner {
        Line {
            spacing: Theme.margin

            Picture { of: screen.leaderFlag; size: 80 }
            Facts { of: screen.leaderNameTxt; bold: true; labelShare: 0.5 }
        }
        Caption { of: screen.subTitleTop; centered: true; ordinaryColor: Theme.accent }
    }
    Card {
        Facts { of: screen.leaderInformationTxt }
    }
}
