import QtQuick
import Taldris

PageFrame {
    moreButtons: IconButton { of: screen.imageViewHelp; sprite: "ui_info" }

    Card {
        Caption { of: screen.mMoney_txt; font.bold: true }
        Line {
            Caption { of: screen.mTroops_txt; ordinaryColor: Theme.dim }
            Caption { of: screen.mCivilians_txt; ordinaryColor: Theme.dim }
        }
        Caption { of: screen.subTitle }
    }
    RowColumn {
        of: screen.rows

        Card {
            spacing: Theme.gap

            Line {
                Picture { of: row.picture; size: 44 }
                Heading { of: row.missionTitle }
                Picture { of: row.missionStartIcon; size: 14 }
                ActionButton { of: row.missionStart; tone: "main"; compact: true }
            }
            Figures {
                Figure { name: screen.costText; of: row.missionCostTxt }
                Figure { name: screen.chanceText; of: row.missionChanceTxt }
            }
            Divider {}
            Figure { name: screen.informationText; of: row.missionInfoTxt }
        }
    }
}
