import QtQuick
import Taldris

CountryCardFrame {
    OptionRows { of: screen.actions }
}
