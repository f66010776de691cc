import QtQuick
import Taldris

// The rows of a SwitchList.
RowColumn {
    CardButton {
        of: row.toggle

        Line {
            spacing: 14

            Picture { sprite: row.toggle.sprite; size: 30 }
            Caption { of: row.toggle; font.pixelSize: 16; activeFocusOnTab: false; Reader.ignored: true }
            Note { of: row.state; Layout.fillWidth: false; activeFocusOnTab: false; Reader.ignored: true }
            Plate {
                id: track

                readonly property QtObject of: row.onPanel

                implicitWidth: 44
                implicitHeight: 24
                radius: 12
                color: of.active ? Theme.accent : Theme.line

                Plate {
                    x: track.of.active !== track.LayoutMirroring.enabled ? 23 : 3
                    y: 3
                    width: 18
                    height: 18
                    radius: 9
                    color: track.of.active ? Theme.ground : Theme.dim
                }
            }
        }
    }
}
