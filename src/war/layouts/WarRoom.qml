import QtQuick
import Taldris

PageFrame {
    // The way to the war menu is a named button at the foot, plain beside the order, as on every form.
    footer: Line {
        FootLinks { of: screen.links; visible: of.rowSlots.length > 0 }
        ActionButton { of: screen.sendButton; tone: of.tone }
    }

    Banner {
        padding: Theme.padding

        Line {
            spacing: Theme.margin

            Picture { of: screen.picture; size: 56 }
            Section {
                spacing: 2

                Tagline { of: screen.subTitle }
                CountryFigures {}
            }
        }
    }
    OptionRows { of: screen.choices }
    Card {
        visible: screen.summary.text !== ""

        Line {
            spacing: 14

            Picture { sprite: "ui_summary"; size: 30; Layout.alignment: Qt.AlignTop }
            Facts { of: screen.summary }
        }
    }
    Card {
        RowColumn {
            of: screen.forces
            columns: 2

            Line {
                spacing: 8

                Picture { of: row.icon; size: 30; Layout.alignment: Qt.AlignTop }
                Figure { name: row.unit; of: row.quantity }
            }
        }
    }
}
