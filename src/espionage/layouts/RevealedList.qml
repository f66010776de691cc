import QtQuick
import Taldris

PageFrame {
    footer: ActionButton { of: screen.backToSpyCenter }

    Banner {
        of: screen.animationLL

        Sheet { of: screen.gifPlayer }
    }
    Caption { of: screen.subTitle; centered: screen.animationLL.active; ordinaryColor: Theme.dim }
    Section {
        of: screen.tbl_data_content

        RowColumn {
            of: screen.rows

            Card {
                spacing: Theme.gap

                Line {
                    spacing: Theme.padding

                    Picture { of: row.picture; size: 48; Layout.alignment: Qt.AlignTop }
                    Caption { of: row.body; trimmed: true }
                }
                Line {
                    visible: row.commando.active

                    Picture { sprite: row.commando.sprite; size: 48 }
                    ActionButton { of: row.commando; tone: "harmful" }
                }
            }
        }
    }
}
