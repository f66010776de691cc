import QtQuick
import Taldris

PageFrame {
    moreButtons: IconButton { of: screen.HelpIcon; sprite: "ui_info" }
    footer: ActionButton { of: screen.updateButton }

    Card {
        spacing: Theme.gap

        Caption { of: screen.emailMessage }
        Field { of: screen.selectInputField }
        Line {
            ActionButton { of: screen.verifyButton; tone: "plain" }
            ActionButton { of: screen.ReloadIcon; tone: "plain" }
        }
    }
    Caption { of: screen.popupMessage; ordinaryColor: Theme.dim }
    SwitchRows { of: screen.switches }
    Note { of: screen.bottomMessage }
}
