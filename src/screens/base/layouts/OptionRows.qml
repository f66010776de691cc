import QtQuick
import Taldris

// The rows of an OptionList. A row's detail, sign and information button are made only for a row that shows them,
// since most rows have none of them.
RowColumn {
    Line {
        spacing: 8

        CardButton {
            of: row.choose

            Line {
                spacing: 14

                Picture { sprite: row.choose.sprite; size: 30 }
                Section {
                    spacing: 0
                    Layout.minimumHeight: 30

                    Caption { of: row.choose; font.pixelSize: 16; activeFocusOnTab: false; Reader.ignored: true }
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
                    sourceComponent: Picture { of: row.sign; size: 20 }
                }
            }
        }
        Loader {
            active: row.explain.active
            visible: active
            sourceComponent: IconButton { of: row.explain; sprite: "ui_info" }
        }
    }
}
