import QtQuick
import Taldris

PageFrame {
    id: page

    readonly property int priceWidth: 76

    Banner {
        Picture { sprite: "ui_tokens"; size: 56; Layout.alignment: Qt.AlignHCenter }
        Caption { of: screen.tokenshave; centered: true }
        Line {
            ActionButton { of: screen.showFreeTokens }
            ActionButton { of: screen.reload; tone: "plain" }
        }
    }
    Line {
        Note { of: screen.typeText; evensLines: false; leftPadding: Theme.padding; rightPadding: Theme.padding }
        Note { of: screen.tokensCostText; centered: true; Layout.fillWidth: false; Layout.preferredWidth: page.priceWidth + 20 }
    }
    RowColumn {
        of: screen.rows

        Card {
            padding: 4

            Line {
                spacing: 0

                CardButton {
                    of: row.explain
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    padding: 8
                    edge: "transparent"

                    Line {
                        Section {
                            Layout.fillWidth: false
                            spacing: 6

                            Picture { sprite: row.explain.sprite; size: 36 }
                            Picture { sprite: "ui_info"; size: 16; Layout.alignment: Qt.AlignHCenter }
                        }
                        Caption { of: row.explain; font.pixelSize: 14; activeFocusOnTab: false; Reader.ignored: true }
                    }
                }
                Section {
                    Layout.fillWidth: false
                    Layout.preferredWidth: buy.Layout.preferredWidth + 12
                    Layout.minimumHeight: 84
                    spacing: 4

                    Line {
                        Layout.fillWidth: false
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 4

                        Picture { sprite: "ui_tokens"; size: 16 }
                        Caption { of: row.tokensCost; ordinaryColor: Theme.accent; font.bold: true; Layout.fillWidth: false }
                    }
                    ActionButton {
                        id: buy

                        of: row.buy
                        // Its caption tells whether the option is on, as a switch does. As wide as the price, or
                        // as its caption needs within the button's own narrow margin: a language's word for a
                        // paused option can be longer than both. Buying is the row's main action; a state is plain.
                        tone: of.tone
                        showsState: true
                        compact: true
                        Layout.fillWidth: false
                        Layout.preferredWidth: Math.max(page.priceWidth, implicitWidth - Theme.padding)
                        Layout.alignment: Qt.AlignHCenter
                    }
                }
            }
        }
    }
    Card {
        Caption { of: screen.packageText; ordinaryColor: Theme.dim }
    }
    Line {
        ActionButton { of: screen.connectUser; tone: "plain" }
        ActionButton { of: screen.contactUS; tone: "plain" }
    }
}
