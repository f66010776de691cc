import QtQuick
import Taldris

PageFrame {
    moreButtons: IconButton { of: screen.imageBack }

    Banner {
        // The game's tagline, drawn as one rather than as the card's title.
        Caption { of: screen.warPeace; centered: true; font.italic: true; ordinaryColor: Theme.dim }
        Caption { of: screen.warCommitText_generals; centered: true }
    }
    RowColumn {
        of: screen.rows

        Card {
            Line {
                Picture { of: row.portrait; size: 48 }
                Heading { of: row.mGeneralName }
                Picture { of: row.mGeneralBuyIcon; size: 14 }
                Line {
                    of: row.mGeneralBuyBtn
                    Layout.fillWidth: false

                    ActionButton {
                        of: row.choose
                        compact: true
                    }
                }
            }
            Note { of: row.mGeneralInfo_txt; trimmed: true }
        }
    }
}
