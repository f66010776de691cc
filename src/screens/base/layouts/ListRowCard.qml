import QtQuick
import Taldris

// A ListRow. A row of facts draws its body and its footnote as grids of labels and values.
Card {
    id: card

    property bool facts: false

    // The body's grid and the footnote's share one column of labels, and their values one size: they are the facts of
    // one card, as an alliance's members and bank and its three powers.
    readonly property real factsLabelWidth: bodyFacts.sharedLabelWidth([bodyFacts, footFacts])

    spacing: Theme.gap

    Line {
        spacing: Theme.padding

        Picture { of: row.picture; size: 48; Layout.alignment: Qt.AlignTop }
        Section {
            spacing: 4

            Line {
                visible: row.heading.text !== ""

                Caption { of: row.heading; font.bold: true }
                Picture { of: row.sign; size: 20; Layout.alignment: Qt.AlignTop }
            }
            Caption { of: row.body; visible: !card.facts && of.active && text !== "" }
            Note { of: row.footnote; visible: !card.facts && of.active && text !== "" }
            Facts { id: bodyFacts; of: row.body; shown: card.facts; labelWidth: card.factsLabelWidth }
            Facts { id: footFacts; of: row.footnote; shown: card.facts; labelWidth: card.factsLabelWidth }
        }
    }
    Line {
        visible: row.action.active || row.secondAction.active

        ActionButton { of: row.action; tone: "plain"; small: true; withIcon: true; Layout.fillHeight: true }
        ActionButton { of: row.secondAction; tone: "plain"; small: true; withIcon: true; Layout.fillHeight: true }
    }
}
