import QtQuick
import Taldris

AreaFrame {
    RowColumn {
        of: screen.rows

        GoodsCard {
            icon: row.icon
            name: row.type
            tags: [
                GoodsTag { of: row.price },
                GoodsTag { of: row.change }
            ]
            buttons: [
                ActionButton { of: row.buy; tone: "gain"; compact: true },
                ActionButton { of: row.sell; tone: "gain"; compact: true }
            ]

            Line {
                Figure { name: screen.own_txt; of: row.own }
                Figure { name: screen.output_txt; of: row.output; visible: row.output.text !== "" }
                Figure { name: screen.available_txt; of: row.available }
            }
        }
    }
}
