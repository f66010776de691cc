import QtQuick
import Taldris

// A Slider.
Plate {
    id: bar

    required property QtObject of

    Layout.fillWidth: true
    implicitHeight: 8
    radius: 4
    color: Theme.line
    visible: of.active
    Reader.role: Accessible.ProgressBar

    Plate {
        anchors.left: parent.left
        width: parent.width * Math.max(0, Math.min(1, bar.of.value))
        height: parent.height
        radius: parent.radius
        color: Theme.accent
    }
}
