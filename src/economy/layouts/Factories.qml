import QtQuick
import Taldris

AreaFrame {
    RowColumn {
        of: screen.rows

        GoodsCard {
            icon: row.icon
            name: row.type
            tags: [
                GoodsTag { of: screen.price_txt; isName: true },
                GoodsTag { of: row.price }
            ]
            buttons: [
                ActionButton { of: row.build; tone: "main"; compact: true },
                ActionButton { of: row.manage; tone: "harmful"; compact: true }
            ]

            Figures {
                Figure { name: screen.factories_txt; of: row.own }
                Figure { name: screen.you_get_every_turn_txt; of: row.output }
                Figure { name: screen.resources_txt; of: row.stock }
                Figure { name: screen.land_using_txt; of: row.land }
            }
        }
    }
}
