import QtQuick
import Taldris

AreaFrame {
    footer: ActionButton { of: screen.sendButton }

    Banner {
        Picture { sprite: "spyicon"; size: 72; Layout.alignment: Qt.AlignHCenter }
    }
    OptionRows { of: screen.choices }
    Card {
        Facts { of: screen.spy_commit_text }
    }
}
