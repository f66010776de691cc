import QtQuick
import Taldris

AreaFrame {
    RowColumn {
        of: screen.rows

        GoodsCard {
            icon: row.icon
            name: row.type
            tags: [
                GoodsTag { of: screen.own_txt; isName: true },
                GoodsTag { of: row.own }
            ]
            buttons: [
                // Buying and selling are a choice among equals, so neither is the row's main action.
                ActionButton { of: row.buy; tone: "plain"; compact: true },
                ActionButton { of: row.sell; tone: "plain"; compact: true }
            ]

            Figures {
                Figure { name: screen.price_txt; of: row.price }
                Figure { name: screen.change_txt; of: row.change }
                Figure { name: screen.output_txt; of: row.output; visible: row.output.text !== "" }
                Figure { name: screen.available_txt; of: row.available }
            }
        }
    }
}
