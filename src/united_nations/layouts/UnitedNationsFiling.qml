import QtQuick
import Taldris

PageFrame {
    footer: ActionButton { of: screen.sendButton }

    Banner {
        Line {
            spacing: Theme.padding

            Picture { of: screen.picture; size: 64 }
            Section {
                spacing: 2

                Caption { of: screen.mMoney_txt; font.bold: true }
                Caption { of: screen.mTurns_txt; ordinaryColor: Theme.dim }
                Caption { of: screen.mLand_txt; ordinaryColor: Theme.dim }
            }
        }
        Caption { of: screen.subTitle }
    }
    OptionRows { of: screen.choices }
    Card {
        visible: screen.summary.text !== ""

        Caption { of: screen.summary }
    }
    Divider {}
    OptionRows { of: screen.links }
}
