import QtQuick
import Taldris

Page {
    title: screen.menuTitle
    icon: screen.menuIcon
    scroll: screen.scrollViewCheck
    buttons: IconButton { of: screen.ExitIcon; sprite: "ui_close" }

    Caption { of: screen.menuNote; ordinaryColor: Theme.dim }
    OptionRows { of: screen.options }
}
