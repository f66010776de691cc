import QtQuick
import Taldris

AreaFrame {
    subTitleFacts: true

    footer: Line {
        ActionButton { of: screen.pastTurns; tone: "plain" }
        ActionButton { of: screen.searchLand; tone: "main" }
    }

    Card {
        Line { Picture { sprite: "ui_land"; size: 24 } Caption { of: screen.totalLandText; font.bold: true } }
        Line { Picture { sprite: "ui_search_land"; size: 24 } Caption { of: screen.freeLandText } }
        Line { Picture { sprite: "ui_factories"; size: 24 } Caption { of: screen.usedLandFactoriesText } }
        Line { Picture { sprite: "ui_civilians"; size: 24 } Caption { of: screen.usedLandCiviliansText } }
    }
    RowColumn {
        of: screen.rows
        spacing: 8

        Card {
            Line {
                Picture { of: row.icon; size: 36 }
                Section {
                    spacing: 0

                    Caption { of: row.type; font.bold: true }
                    Caption { of: row.counts; ordinaryColor: Theme.dim }
                }
            }
        }
    }
}
