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
        // A line of facts, in ink: gold is for actions and states.
        Caption { of: screen.subTitleTop; centered: true }
    }
    Card {
        Facts { of: screen.leaderInformationTxt }
    }
}
