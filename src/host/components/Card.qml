import QtQuick
import Taldris

// A framed column. With `of` it is a Panel, and takes no room while that is hidden.
Plate {
    default property alias content: column.data
    property QtObject of: null
    property alias spacing: column.spacing
    property int padding: Theme.padding

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    visible: !of || of.active
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line

    Section {
        id: column
        x: parent.padding
        y: parent.padding
        width: parent.width - 2 * parent.padding
        spacing: 6
    }
}
