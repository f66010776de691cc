import QtQuick
import Taldris

CountryCardFrame {
    moreButtons: IconButton { of: screen.goBackIcon; sprite: "ui_back" }

    OptionRows { of: screen.actions }
}
