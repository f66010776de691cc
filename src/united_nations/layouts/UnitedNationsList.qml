import QtQuick
import Taldris

ListFrame {
    Card {
        spacing: 8

        Line {
            spacing: Theme.padding

            Picture { of: row.unTypeImg; size: 48; Layout.alignment: Qt.AlignTop }
            Section {
                spacing: 4

                Note { of: row.filer }
                Caption { of: row.demand; font.bold: true }
            }
        }
        Caption { of: row.ownVote }
        // Each country's offer on a line of its own, its sum standing out, where a language labels the sum. The
        // tally is a grid of its counts and its time left, as on the request's own screen; its labels are short, and
        // keep a column of their own beside the button.
        Facts { of: row.bribes; ordinaryColor: Theme.accent }
        Line {
            Facts { of: row.tally }
            ActionButton { of: row.action; tone: "plain"; compact: true; Layout.alignment: Qt.AlignBottom }
        }
    }
}
