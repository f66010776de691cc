import QtQuick
import Taldris

// The form's own names can be suggested, which its newcomer looks for before filling them in, so the suggestion stands
// above the rows rather than below them, out of sight in a small window.
PageFrame {
    footer: ActionButton { of: screen.sendButton }

    Banner {
        Picture { of: screen.picture; size: 72; Layout.alignment: Qt.AlignHCenter }
        Caption { of: screen.subTitle; centered: true }
    }
    OptionRows { of: screen.links }
    OptionRows { of: screen.choices }
    Card {
        visible: screen.summary.active && screen.summary.text !== ""

        Caption { of: screen.summary }
    }
}
