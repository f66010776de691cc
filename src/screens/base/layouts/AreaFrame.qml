import QtQuick
import Taldris

// What every AreaScreen has.
PageFrame {
    // A screen whose subtitle is a line of facts, as a price joined by " - " to what it buys, draws it as a grid.
    property bool subTitleFacts: false

    moreButtons: IconButton { of: screen.ScrollIcon }

    Card {
        CountryFigures {}
        Caption { of: screen.subTitle_txt; visible: !subTitleFacts && of.active && text !== "" }
        Facts { of: screen.subTitle_txt; shown: subTitleFacts; visible: subTitleFacts && of.active && lines.length > 0 }
    }
}
