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
                    // A shipment, which a commando can strike, reads as the diplomacy's shipments do: what was shipped
                    // as its bold title, the time under it, and its state small and dim.
                    Section {
                        id: seen

                        readonly property var parts: row.commando.active ? row.body.text.split(/\r?\n/) : []
                        readonly property bool isShipment: parts.length >= 3

                        spacing: 4

                        Caption { of: row.body; trimmed: true; visible: !seen.isShipment && of.active && text !== "" }
                        Caption {
                            of: row.body; source: seen.parts[0] ?? ""; trimmed: true; font.bold: true
                            visible: seen.isShipment
                        }
                        Caption { of: row.body; source: seen.parts.slice(1, -1).join("\n"); visible: seen.isShipment }
                        Note { of: row.body; source: seen.parts[seen.parts.length - 1] ?? ""; visible: seen.isShipment }
                    }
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
