import QtQuick
import Taldris

PageFrame {
    // Starting over throws the game away.
    footer: ActionButton { of: screen.restartButton; tone: "harmful" }

    Banner {
        Sheet { of: screen.gifPlayer; implicitHeight: 160 }
        Tagline { of: screen.subTitle; centered: true }
    }
    Card {
        padding: Theme.margin
        spacing: Theme.gap

        Caption { of: screen.endText1; centered: true; lineSpread: 1.2 }
        Caption { of: screen.endText2; centered: true; ordinaryColor: Theme.loss }
    }
    OptionRows { of: screen.storeLinks }
}
