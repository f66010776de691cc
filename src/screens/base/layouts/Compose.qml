import QtQuick
import Taldris

PageFrame {
    // The way to the area's menu is a named button at the foot, as a list's is, but plain beside the page's send.
    footer: Line {
        FootLinks { of: screen.links; visible: of.rowSlots.length > 0 }
        ActionButton { of: screen.sendButton }
    }

    Banner {
        Picture { of: screen.picture; size: 72; Layout.alignment: Qt.AlignHCenter }
        Caption { of: screen.subTitle; centered: true }
    }
    OptionRows { of: screen.choices }
    // Made only once there is something to sum up, since a form opens with nothing chosen.
    Loader {
        active: screen.summary.active && screen.summary.text !== ""
        visible: active
        Layout.fillWidth: true
        sourceComponent: Card {
            Line {
                spacing: 14

                Picture { sprite: "ui_summary"; size: 30; Layout.alignment: Qt.AlignTop }
                // What will be sent; its "Label: value" lines, as an alliance's powers, as a grid.
                Facts { of: screen.summary }
            }
        }
    }
}
