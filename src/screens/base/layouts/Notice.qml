import QtQuick
import Taldris

Dialog {
    title: screen.popTitle
    icon: screen.menuIcon

    Caption { of: screen.popupText; centered: text.length < 200; ordinaryColor: Theme.dim }
    buttons: ActionButton { of: screen.closeButton }
}
