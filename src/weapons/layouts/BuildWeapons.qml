import QtQuick
import Taldris

AreaFrame {
    RowColumn {
        of: screen.rows

        GoodsCard {
            icon: row.icon
            name: row.type
            tags: [
                GoodsTag { of: screen.you_own_txt; isName: true },
                GoodsTag { of: row.own }
            ]
            buttons: ActionButton { of: row.build; tone: "main"; compact: true }

            Figures {
                Figure { name: screen.can_produce_txt; of: row.canProduce; paired: true }
                Figure { name: screen.resources_market_price_txt; of: row.resourcesPrice }
                Figure { name: screen.weapon_market_price_txt; of: row.marketPrice }
            }
            Divider {}
            Figure { name: screen.production_needs_txt; of: row.needs; pixelSize: Theme.smallText }
        }
    }
}
