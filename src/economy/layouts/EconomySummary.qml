import QtQuick
import Taldris

AreaFrame {
    RowColumn {
        of: screen.rows

        Card {
            Line {
                Picture { of: row.icon; size: 32 }
                Heading { of: row.heading }
            }
            Caption { of: row.figures; lineSpread: 1.15 }
        }
    }
}
