import QtQuick
import Taldris

AreaFrame {
    // A mission that strikes the target is harmful, as the war room's orders are; one that gathers intelligence is the
    // main action.
    footer: ActionButton { of: screen.sendButton; tone: of.tone }

    Banner {
        Picture { sprite: "spyicon"; size: 72; Layout.alignment: Qt.AlignHCenter }
    }
    OptionRows { of: screen.choices }
    Card {
        Facts { of: screen.spy_commit_text }
    }
}
