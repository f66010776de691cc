import QtQuick
import Taldris

AreaFrame {
    Banner {
        Sheet { of: screen.gifPlayer; implicitHeight: 88 }
        Line {
            spacing: Theme.padding

            Picture { of: screen.unTypeImage; size: 48; Layout.alignment: Qt.AlignTop }
            Caption { of: screen.unRequestText; font.bold: true }
        }
        Caption { of: screen.ownVote }
        Facts { of: screen.ownPool; ordinaryColor: Theme.accent; labelWidth: tallyFacts.labelWidth }
        Facts { id: tallyFacts; of: screen.tally }
    }
    // The votes follow the request rather than stay fixed below it, which would hide the buttons under them in a
    // small window.
    Line {
        of: screen.vote_tr1

        ActionButton { of: screen.vote_yes; tone: "main"; Layout.fillHeight: true }
        ActionButton { of: screen.vote_no; tone: "plain"; Layout.fillHeight: true }
        ActionButton { of: screen.vote_abstain; tone: "plain"; Layout.fillHeight: true }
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
