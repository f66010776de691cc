import QtQuick
import Taldris

// A ListRow.
Card {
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
            Caption { of: row.body }
            Note { of: row.footnote }
        }
    }
    Line {
        visible: row.action.active || row.secondAction.active

        ActionButton { of: row.action; tone: "plain"; small: true; withIcon: true; Layout.fillHeight: true }
        ActionButton { of: row.secondAction; tone: "plain"; small: true; withIcon: true; Layout.fillHeight: true }
    }
}
