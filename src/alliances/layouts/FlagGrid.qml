import QtQuick
import Taldris

AlliancePage {
    Caption { of: screen.subTitleTop; ordinaryColor: Theme.dim }
    RowColumn {
        of: screen.flags
        columns: 3
        spacing: 8

        CardButton {
            of: row.choose
            padding: 6
            spacing: 2

            Picture { sprite: row.choose.sprite; size: 56; Layout.alignment: Qt.AlignHCenter }
            Note {
                of: row.choose
                centered: true
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 9
                activeFocusOnTab: false
                Reader.ignored: true
                Layout.preferredHeight: 38
            }
        }
    }
}
