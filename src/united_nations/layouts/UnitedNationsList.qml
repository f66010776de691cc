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
        // The own vote beside the button that leads to the request, so that the grids under them have the card's
        // width, and a time left holds on its line. The button keeps its place at the end where the line holds no
        // vote, as a closed request's.
        Line {
            Caption { of: row.ownVote; visible: true }
            ActionButton { of: row.action; tone: of.tone; compact: true }
        }
        // Each country's offer on a line of its own, its sum standing out, and the tally of counts and time left, as
        // on the request's own screen: grids of one column of labels. The column is the same share of every card,
        // the offers' labels wrapping in it, so that the counts stand under each other from card to card rather than
        // where each card's longest label puts them; only a word wider than that share widens it, and the column
        // narrows where the time left would otherwise break ("Hours: 71 / + Minutes: 59" at 360).
        Facts { id: bribeFacts; of: row.bribes; ordinaryColor: Theme.accent; labelWidth: tallyFacts.labelWidth }
        Facts {
            id: tallyFacts
            of: row.tally
            labelWidth: Math.max(Math.min(Math.round(width * labelShare), width - Theme.gap - widestValue), widestWord,
                                 bribeFacts.widestWord)
        }
    }
}
