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
                        // Being locked is neither a win nor a loss, and being claimed is a state that is on: the
                        // badge is dim or on, whatever the game's colour for it.
                        readonly property var stateColors: ({achievement_locked: Theme.line, achievement_claimed: Theme.on})
                        color: stateColors[row.mClaimBtn.sprite] ?? row.mClaimBtn.color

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
