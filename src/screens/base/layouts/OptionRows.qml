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
                    id: captions

                    // A caption of several lines, as "Send Tokens" over what may be sent, names the row on its first
                    // and says more on the others, which are drawn as a detail is, small and dim.
                    readonly property int firstBreak: row.choose.text.indexOf("\n")
                    readonly property string more: firstBreak < 0 ? "" : row.choose.text.slice(firstBreak + 1)

                    spacing: 0
                    Layout.minimumHeight: 30

                    Caption {
                        of: row.choose
                        source: captions.firstBreak < 0 ? of.text : of.text.slice(0, captions.firstBreak)
                        font.pixelSize: 16; activeFocusOnTab: false; Reader.ignored: true
                    }
                    Loader {
                        active: captions.more !== ""
                        visible: active
                        Layout.fillWidth: true
                        sourceComponent: Note {
                            of: row.choose; source: captions.more; activeFocusOnTab: false; Reader.ignored: true
                        }
                    }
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
