import QtQuick
import Taldris

PageFrame {
    footer: ActionButton { of: screen.imageNewsTop; tone: "plain" }

    Banner {
        Sheet { of: screen.gifPlayer }
        Heading { of: screen.gameDate; centered: true }
        Caption { of: screen.action_txt; centered: true }
    }
    ActionButton { of: screen.CommitAction }
}
