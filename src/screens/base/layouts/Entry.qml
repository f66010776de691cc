import QtQuick
import Taldris

Dialog {
    title: screen.popTitle
    icon: screen.menuIcon

    Field { of: screen.inputField }
    Note { of: screen.popMessage; trimmed: true }
    Line {
        ActionButton { of: screen.closeButton; tone: "plain" }
        ActionButton { of: screen.confirmButton }
    }
}
