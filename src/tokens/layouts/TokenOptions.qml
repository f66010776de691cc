import QtQuick
import Taldris

PageFrame {
    id: page

    readonly property int priceWidth: 76

    moreButtons: IconButton { of: screen.connectUser; sprite: "ui_account" }

    Banner {
        Picture { sprite: "ui_tokens"; size: 56; Layout.alignment: Qt.AlignHCenter }
        Caption { of: screen.tokenshave; centered: true }
        Line {
            ActionButton { of: screen.showFreeTokens }
            ActionButton { of: screen.reload; tone: "plain" }
        }
    }
    Line {
        Note { of: screen.typeText }
        Note { of: screen.tokensCostText; centered: true; Layout.fillWidth: false; Layout.preferredWidth: page.priceWidth }
    }
    RowColumn {
        of: screen.rows
        spacing: 16  // a price must lie nearer to its own button than to the one above

        Line {
            spacing: 8

            CardButton {
                of: row.explain
                Layout.preferredWidth: 1
                Layout.minimumHeight: 68

                Line {
                    spacing: 8

                    Picture { sprite: row.explain.sprite; size: 32 }
                    Caption { of: row.explain; font.pixelSize: 14; activeFocusOnTab: false; Accessible.ignored: true }
                    Picture { sprite: "ui_info"; size: 16 }
                }
            }
            Section {
                Layout.fillWidth: false
                Layout.preferredWidth: page.priceWidth
                spacing: 4

                Line {
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 4

                    Picture { sprite: "ui_tokens"; size: 16 }
                    Caption { of: row.tokensCost; ordinaryColor: Theme.accent; font.bold: true; Layout.fillWidth: false }
                }
                ActionButton { of: row.buy; tone: "plain" }
            }
        }
    }
    Card {
        Caption { of: screen.packageText; ordinaryColor: Theme.dim }
    }
    ActionButton { of: screen.contactUS; tone: "plain" }
}
