import QtQuick

// A round Button that shows only its icon. Give it a spoken label.
Pressable {
    id: button

    property string sprite: of.sprite
    property int size: Theme.touch
    property color fill: Theme.card

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: shaded(fill)
    edge: Theme.line
    opacity: enabled ? 1 : 0.4

    Picture { sprite: button.sprite; size: button.size - 20; anchors.centerIn: parent }
}
