import QtQuick
import Taldris

PageFrame {
    content: [
        Caption { of: screen.subTitle; ordinaryColor: Theme.dim },
        RowColumn {
            of: screen.rows

            Card {
                Line {
                    spacing: Theme.padding

                    Plate {
                        implicitWidth: 48
                        implicitHeight: 48
                        radius: 24
                        // Being locked is neither a win nor a loss: the badge is dim, whatever the game's colour
                        // for it.
                        color: row.mClaimBtn.sprite === "ui_lock" ? Theme.line : row.mClaimBtn.color

                        Picture { of: row.mClaimBtn; size: 28; anchors.centerIn: parent }
                    }
                    // The achievement's name is the card's title, its reward a label and its value.
                    Section {
                        spacing: 2
                        Layout.alignment: Qt.AlignVCenter

                        Caption { of: row.mInfo_txt; source: infoFacts.title; font.bold: true }
                        Facts { id: infoFacts; of: row.mInfo_txt; titleApart: true }
                    }
                    ActionButton { of: row.claim; compact: true }
                }
            }
        }
    ]
}
