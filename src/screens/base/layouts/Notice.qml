import QtQuick
import Taldris

Dialog {
    title: screen.popTitle
    icon: screen.menuIcon

    Paragraphs { of: screen.popupText; centered: of.text.length < 200; ordinaryColor: Theme.dim }
    buttons: ActionButton { of: screen.closeButton }
}
