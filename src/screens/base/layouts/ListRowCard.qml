import QtQuick
import Taldris

// A ListRow. A row of facts draws its body and its footnote as grids of labels and values. A row makes only the parts
// that it shows: its text or its grids, its sign and its buttons, which cost a list's opening more than the rest of it.
Card {
    id: card

    property bool facts: false

    spacing: Theme.gap

    Line {
        spacing: Theme.padding

        Picture { of: row.picture; size: 48; Layout.alignment: Qt.AlignTop }
        Section {
            spacing: 4

            Line {
                visible: row.heading.text !== ""

                Caption { of: row.heading; font.bold: true }
                Loader {
                    active: row.sign.active && row.sign.sprite !== ""
                    visible: active
                    Layout.alignment: Qt.AlignTop
                    sourceComponent: Picture { of: row.sign; size: 20 }
                }
            }
            Loader {
                active: !card.facts
                visible: active
                Layout.fillWidth: true
                sourceComponent: Section {
                    spacing: 4

                    Caption { of: row.body }
                    Note { of: row.footnote }
                }
            }
            Loader {
                active: card.facts
                visible: active
                Layout.fillWidth: true
                sourceComponent: Section {
                    spacing: 4

                    // The body's grid and the footnote's share one column of labels, and their values one size: they
                    // are the facts of one card, as an alliance's members and bank and its three powers.
                    readonly property real labelWidth: bodyFacts.sharedLabelWidth([bodyFacts, footFacts])

                    // The country of the flag beside the card, as the card's dim line under its title.
                    Note { of: row.footnote; source: footFacts.lastName }
                    Facts { id: bodyFacts; of: row.body; labelWidth: parent.labelWidth }
                    Facts { id: footFacts; of: row.footnote; labelWidth: parent.labelWidth; nameApart: true }
                }
            }
        }
    }
    Loader {
        active: row.action.active || row.secondAction.active
        visible: active
        Layout.fillWidth: true
        // Each button's colour is the role that the screen gives what it does.
        sourceComponent: Line {
            ActionButton { of: row.action; tone: of.tone; small: true; withIcon: true; Layout.fillHeight: true }
            ActionButton { of: row.secondAction; tone: of.tone; small: true; withIcon: true; Layout.fillHeight: true }
        }
    }
}
