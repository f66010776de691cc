import QtQuick
import Taldris

Dialog {
    title: screen.popTitle
    sprite: "ui_account"

    Caption { of: screen.messageAccount; centered: true; ordinaryColor: Theme.dim }
    Field { of: screen.emailInputField }
    Field { of: screen.passwordInputField }
    Field { of: screen.codeInputField }
    buttons: Line {
        ActionButton { of: screen.closeButton; tone: "plain" }
        ActionButton { of: screen.loadDataButton }
        ActionButton { of: screen.connectDataButton }
    }
}
