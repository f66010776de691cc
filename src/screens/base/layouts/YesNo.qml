import QtQuick
import Taldris

Dialog {
    // The colour role of yes (ActionButton's tone).
    property string yesTone: "main"

    title: screen.popTitle
    icon: screen.menuIcon

    Paragraphs { of: screen.popMessage; centered: of.text.length < 200; ordinaryColor: Theme.dim }
    buttons: Line {
        ActionButton { of: screen.answerNo; tone: "plain"; Layout.fillHeight: true }
        ActionButton { of: screen.answerYes; tone: yesTone; joined: true }
    }
}
