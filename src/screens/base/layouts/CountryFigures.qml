import QtQuick
import Taldris

// The country's money, over its turns and land.
Section {
    spacing: 2

    Caption { of: screen.mMoney_txt; font.bold: true }
    Line {
        Caption { of: screen.mTurns_txt; ordinaryColor: Theme.dim }
        Caption { of: screen.mLand_txt; ordinaryColor: Theme.dim }
    }
}
