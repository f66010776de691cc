import QtQuick
import Taldris

// A Button that is a whole card, with any content in a column.
Pressable {
    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.padding

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.touch, column.implicitHeight + 2 * padding)
    color: shaded(Theme.card)
    edge: Theme.line
    opacity: enabled ? 1 : 0.5

    Section {
        id: column
        x: parent.padding
        width: parent.width - 2 * parent.padding
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
    }
}
