import QtQuick
import Taldris

PageFrame {
    footer: ActionButton { of: screen.imageNewsTop }

    Banner {
        Sheet { of: screen.gifPlayer }
        Note { of: screen.spyMessageText; centered: true }
        Caption { of: screen.spyText1; centered: true; font.bold: true }
    }
    Card {
        of: screen.spyTextLL2
        visible: of.active && screen.spyText2.text !== ""

        Caption { of: screen.spyText2; centered: true }
    }
    ActionButton { of: screen.InvestigateSpy; tone: "main" }
}
