import QtQuick
import Taldris

PageFrame {
    footer: ActionButton { of: screen.sendButton }

    Banner {
        Picture { of: screen.picture; size: 72; Layout.alignment: Qt.AlignHCenter }
        Caption { of: screen.subTitle; centered: true }
    }
    OptionRows { of: screen.choices }
    Card {
        visible: screen.summary.active && screen.summary.text !== ""

        Caption { of: screen.summary }
    }
    OptionRows { of: screen.links }
}
