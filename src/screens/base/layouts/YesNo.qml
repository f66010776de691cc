import QtQuick
import Taldris

Dialog {
    title: screen.popTitle
    icon: screen.menuIcon

    Caption { of: screen.popMessage; centered: text.length < 200; ordinaryColor: Theme.dim }
    buttons: Line {
        ActionButton { of: screen.answerNo; tone: "plain"; Layout.fillHeight: true }
        ActionButton { of: screen.answerYes }
    }
}
