import QtQuick
import Taldris

Card {
    of: screen.playerSearch
    spacing: Theme.gap

    Line {
        Field { of: screen.PlayerNumberInputField }
        IconButton { of: screen.searchByPlayerNumber; sprite: "ui_search"; fill: Theme.line }
    }
    Line {
        Field { of: screen.CountryNameInputField }
        IconButton { of: screen.searchByCountryName; sprite: "ui_search"; fill: Theme.line }
    }
}
