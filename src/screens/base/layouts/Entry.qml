import QtQuick
import Taldris

Dialog {
    title: screen.popTitle
    icon: screen.menuIcon

    Field { of: screen.inputField }
    Note { of: screen.popMessage; trimmed: true }
    buttons: Line {
        ActionButton { of: screen.closeButton; tone: "plain" }
        ActionButton { of: screen.confirmButton }
    }
}
