import QtQuick
import Taldris

Dialog {
    title: screen.popTitle
    icon: screen.menuIcon

    Paragraphs { of: screen.popupText; trimmed: true; lineSpread: 1.2 }
    buttons: ActionButton { of: screen.closeButton }
}
