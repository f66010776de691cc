import QtQuick
import Taldris

// A pop-up over its menu: the option's picture and its name, centred as every pop-up's title is, over the text that
// explains it, which scrolls between them and the buttons.
Dialog {
    title: screen.popTitle
    icon: screen.menuIcon
    scroll: screen.scrollViewCheck

    Paragraphs { of: screen.popMessage; trimmed: true; lineSpread: 1.15 }
    buttons: Line {
        ActionButton { of: screen.closeButton; tone: screen.selectButton.active ? "plain" : "main" }
        ActionButton { of: screen.selectButton }
    }
}
