import QtQuick
import Taldris

// What every CountryCard has.
PageFrame {
    Banner {
        Line {
            spacing: Theme.margin

            Picture { of: screen.leaderFlag; size: 80 }
            Caption { of: screen.leaderNameTxt; font.bold: true; lineSpread: 1.15 }
        }
        Caption { of: screen.subTitleTop; centered: true; ordinaryColor: Theme.accent }
    }
    Card {
        Caption { of: screen.leaderInformationTxt; trimmed: true }
    }
}
