import QtQuick
import Taldris

AreaFrame {
    RowColumn {
        of: screen.rows

        Card {
            spacing: Theme.gap

            Line {
                Picture { of: row.icon }
                Section {
                    spacing: 0

                    Heading { of: row.resourceType }
                    Line {
                        Caption { of: row.resourcePrice; Layout.fillWidth: false }
                        Caption { of: row.resourceChange }
                    }
                }
                ActionButton { of: row.buy; tone: "gain"; compact: true }
                ActionButton { of: row.sell; tone: "gain"; compact: true }
            }
            Line {
                Figure { name: screen.resource_own_txt; of: row.resourceOwn }
                Figure { name: screen.resource_get_txt; of: row.resourceGet }
                Figure { name: screen.resource_available_txt; of: row.resourceAvailable }
            }
        }
    }
}
