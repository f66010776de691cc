import QtQuick
import Taldris

// What every AreaScreen has.
PageFrame {
    moreButtons: IconButton { of: screen.ScrollIcon }

    Card {
        Caption { of: screen.mMoney_txt; font.bold: true }
        Line {
            Caption { of: screen.mTurns_txt; ordinaryColor: Theme.dim }
            Caption { of: screen.mLand_txt; ordinaryColor: Theme.dim }
        }
        Caption { of: screen.subTitle_txt }
    }
}
