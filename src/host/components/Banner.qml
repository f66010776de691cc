import QtQuick
import Taldris

// The card at the top of a screen that carries its large picture or animation, as a Card is framed but lit from
// above. With `of` it is a Panel, and takes no room while that is hidden.
Rectangle {
    default property alias content: column.data
    property QtObject of: null
    property int padding: Theme.margin

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    visible: !of || of.active
    radius: Theme.radius
    border.color: Theme.line
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.sky }
        GradientStop { position: 1; color: Theme.card }
    }

    Section {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: parent.padding }
        spacing: Theme.gap
    }
}
