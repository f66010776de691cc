import QtQuick
import Taldris

PageFrame {
    footer: ActionButton { of: screen.imageBack }

    Banner {
        Tagline { of: screen.warPeace; centered: true }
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
