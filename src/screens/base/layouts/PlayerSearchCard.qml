import QtQuick
import Taldris

Card {
    of: screen.playerSearch
    spacing: Theme.gap

    Line {
        Field { of: screen.PlayerNumberInputField }
        ActionButton { of: screen.searchByPlayerNumber; tone: "plain" }
    }
    Line {
        Field { of: screen.CountryNameInputField }
        ActionButton { of: screen.searchByCountryName; tone: "plain" }
    }
}
