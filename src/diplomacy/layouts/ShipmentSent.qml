import QtQuick
import Taldris

PageFrame {
    footer: ActionButton { of: screen.diplomacyMenu }

    Banner {
        Sheet { of: screen.gifPlayer }
        Caption { of: screen.subTitle; centered: true }
    }
    Card {
        Caption { of: screen.animationTxt; centered: true }
    }
}
