import QtQuick
import Taldris

Page {
    title: screen.popTitle
    sprite: "ui_info"
    scroll: screen.scrollViewCheck
    footer: Line {
        ActionButton { of: screen.closeButton; tone: screen.selectButton.active ? "plain" : "main" }
        ActionButton { of: screen.selectButton }
    }

    Banner {
        Picture { of: screen.menuIcon; size: 72; Layout.alignment: Qt.AlignHCenter }
    }
    Card {
        visible: screen.popMessage.text !== ""

        Paragraphs { of: screen.popMessage; trimmed: true; lineSpread: 1.15 }
    }
}
