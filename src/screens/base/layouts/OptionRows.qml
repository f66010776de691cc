import QtQuick
import Taldris

// The rows of an OptionList.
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
                    Note { of: row.detail }
                }
                Picture { of: row.sign; size: 20 }
            }
        }
        IconButton { of: row.explain; sprite: "ui_info" }
    }
}
