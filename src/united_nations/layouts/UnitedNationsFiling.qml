import QtQuick
import Taldris

PageFrame {
    footer: ActionButton { of: screen.sendButton }

    Banner {
        Line {
            spacing: Theme.padding

            Picture { of: screen.picture; size: 56 }
            CountryFigures {}
        }
        Caption { of: screen.subTitle }
    }
    OptionRows { of: screen.choices }
    Card {
        visible: screen.summary.text !== ""

        Line {
            spacing: 14

            Picture { sprite: "ui_summary"; size: 30; Layout.alignment: Qt.AlignTop }
            Facts { of: screen.summary }
        }
    }
    Divider {}
    OptionRows { of: screen.links }
}
