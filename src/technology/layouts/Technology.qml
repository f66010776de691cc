import QtQuick
import Taldris

AreaFrame {
    RowColumn {
        of: screen.rows

        GoodsCard {
            icon: row.icon
            name: row.type
            buttons: ActionButton { of: row.buy; tone: "main"; compact: true }

            Figures {
                Figure { name: screen.tLevelText; of: row.level }
                Figure { name: screen.tPriceText; of: row.price }
            }
            Figure { name: screen.tInformationText; of: row.info }
        }
    }
}
