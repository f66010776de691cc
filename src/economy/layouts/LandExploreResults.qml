import QtQuick
import Taldris

AreaFrame {
    subTitleFacts: true

    footer: ActionButton { of: screen.searchLand; tone: "main" }

    Banner {
        Sheet { of: screen.gifPlayer }
        Heading { of: screen.resourceText1; centered: true }
        Caption { of: screen.resourceText2; centered: true; ordinaryColor: Theme.dim }
    }
}
