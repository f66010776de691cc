import QtQuick
import Taldris

AreaFrame {
    Banner {
        // Smaller in a short window, so that the votes and the bribe under them are in view as the request opens.
        Sheet { of: screen.gifPlayer; implicitHeight: Window.height < Theme.shortWindow ? 48 : 88 }
        Line {
            spacing: Theme.padding

            Picture { of: screen.unTypeImage; size: 48; Layout.alignment: Qt.AlignTop }
            // Who sent the request, small and dim over what it asks, as on the list's cards.
            Section {
                readonly property var head: Host.pieces(screen.unRequestText.text, screen.unRequestText.values || [])

                spacing: 4

                Note { of: screen.unRequestText; source: parent.head[0]; visible: parent.head.length > 1 }
                Caption { of: screen.unRequestText; source: parent.head[parent.head.length - 1]; font.bold: true }
            }
        }
        Caption { of: screen.ownVote }
        // The party's own pool is a fact, in ink; only what a vote offers besides is gold, under its yes.
        Facts { id: poolFacts; of: screen.ownPool; labelWidth: tallyFacts.labelWidth }
        Facts { id: tallyFacts; of: screen.tally; labelWidth: sharedLabelWidth([poolFacts, tallyFacts]) }
    }
    // The votes follow the request rather than stay fixed below it, which would hide the buttons under them in a
    // small window. The bribe offered for a yes stands under its button, which a third of a narrow window would
    // otherwise wrap to four lines in some languages; the three buttons keep one height.
    Line {
        of: screen.vote_tr1

        readonly property real buttonHeight: Math.max(yes.implicitHeight, no.implicitHeight, abstain.implicitHeight)

        Section {
            spacing: 4
            // As wide as the other two, whatever the width of the bribe's line.
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            ActionButton { id: yes; of: screen.vote_yes; tone: "main"; detailed: false; Layout.preferredHeight: parent.parent.buttonHeight }
            Note { of: screen.vote_yes; source: yes.details; centered: true; ordinaryColor: Theme.accent }
        }
        ActionButton {
            id: no
            of: screen.vote_no; tone: "plain"; Layout.alignment: Qt.AlignTop; Layout.preferredHeight: parent.buttonHeight
        }
        ActionButton {
            id: abstain
            of: screen.vote_abstain; tone: "plain"; Layout.alignment: Qt.AlignTop; Layout.preferredHeight: parent.buttonHeight
        }
    }
    Line {
        of: screen.vote_tr2

        ActionButton { of: screen.vote_check_btn; tone: "plain"; Layout.fillHeight: true }
        ActionButton { of: screen.bribe_pool_update_btn; Layout.fillHeight: true }
    }
    Line {
        ActionButton { of: screen.check_player_x_btn; tone: "plain"; Layout.fillHeight: true }
        ActionButton { of: screen.check_player_y_btn; tone: "plain"; Layout.fillHeight: true }
    }
    ActionButton { of: screen.un_list_img; tone: "plain" }
}
