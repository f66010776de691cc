import QtQuick
import Taldris

Item {
    anchors.fill: parent

    Section {
        anchors.centerIn: parent
        width: parent.width / 2
        spacing: Theme.margin

        Picture { sprite: "ui_logo"; size: 112; Layout.alignment: Qt.AlignHCenter }
        ProgressBar { of: screen.slider }
        Note { of: screen.progresstext; centered: true }
    }
}
