import QtQuick
import Taldris

AreaFrame {
    RowColumn {
        of: screen.rows

        GoodsCard {
            icon: row.icon
            name: row.type
            tags: [
                GoodsTag { of: screen.you_own_txt; ordinaryColor: Theme.dim },
                GoodsTag { of: row.own }
            ]
            buttons: ActionButton { of: row.build; tone: "gain"; compact: true }

            Line {
                Figure { name: screen.can_produce_txt; of: row.canProduce }
                Figure { name: screen.resources_market_price_txt; of: row.resourcesPrice }
                Figure { name: screen.weapon_market_price_txt; of: row.marketPrice }
            }
            Divider {}
            Section {
                spacing: 0

                Note { of: screen.production_needs_txt }
                Caption { of: row.needs; font.pixelSize: Theme.smallText }
            }
        }
    }
}
