import QtQuick
import Taldris

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.line
}
