import QtQuick
import Taldris

// What every AreaScreen has.
PageFrame {
    moreButtons: IconButton { of: screen.ScrollIcon }

    Card {
        CountryFigures {}
        Caption { of: screen.subTitle_txt }
    }
}
