import QtQuick
import Taldris

// A form's ways to other places of its own, as named buttons at its foot, plain beside its send (look.md, "One
// header"). A link's detail stands under its button, and its sign and information button beside it, made only for a
// link that shows them.
RowColumn {
    columns: Math.max(1, of.rowSlots.length)
    spacing: Theme.gap
    Layout.fillWidth: true

    Line {
        spacing: 6

        Section {
            spacing: 2

            ActionButton { of: row.choose; tone: "plain" }
            Loader {
                active: row.detail.active && row.detail.text !== ""
                visible: active
                Layout.fillWidth: true
                sourceComponent: Note { of: row.detail }
            }
        }
        Loader {
            active: row.sign.active && row.sign.sprite !== ""
            visible: active
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: Picture { of: row.sign; size: 20 }
        }
        Loader {
            active: row.explain.active
            visible: active
            sourceComponent: IconButton { of: row.explain; sprite: "ui_info" }
        }
    }
}
