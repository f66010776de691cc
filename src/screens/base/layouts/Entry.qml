import QtQuick
import Taldris

Dialog {
    // The colour role of confirming (ActionButton's tone).
    property string confirmTone: "main"

    title: screen.popTitle
    icon: screen.menuIcon

    Field { of: screen.inputField }
    Note { of: screen.popMessage; trimmed: true }
    buttons: Line {
        ActionButton { of: screen.closeButton; tone: "plain" }
        ActionButton { of: screen.confirmButton; tone: confirmTone }
    }
}
