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
            id: card

            spacing: Theme.gap

            Line {
                Picture { id: picture; of: row.picture; size: 44 }
                // The start stands beside the name, or under it where the name's longest word would not fit beside
                // it, as a goods card's buttons do: a name is never broken inside a word ("Quantencomputer").
                Box {
                    readonly property real widestWord: Math.max(0, ...row.missionTitle.text.split(/\s/).map(
                                                                    word => titleMetrics.advanceWidth(word)))
                    // Measured from the card, which the list sizes, so that the choice never moves the width it reads.
                    readonly property real room: card.width - 2 * card.padding - picture.size - Theme.gap

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    horizontal: widestWord + Theme.gap + start.implicitWidth <= room
                    mirrored: LayoutMirroring.enabled
                    spacing: Theme.gap

                    Heading { id: title; of: row.missionTitle }
                    Line {
                        id: start
                        Layout.fillWidth: false

                        Picture { of: row.missionStartIcon; size: 14 }
                        ActionButton { of: row.missionStart; tone: "main"; compact: true }
                    }
                    FontMetrics { id: titleMetrics; font: title.font }
                }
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
