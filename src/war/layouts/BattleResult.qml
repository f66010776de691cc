import QtQuick
import Taldris

PageFrame {
    footer: ActionButton { of: screen.imageNewsTop }

    BattleReport {}
}
