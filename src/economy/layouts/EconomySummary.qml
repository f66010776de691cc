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
            // One column of values down the whole screen, so that the cards read as one table.
            Facts { of: row.figures; labelWidth: width / 2 }
        }
    }
}
