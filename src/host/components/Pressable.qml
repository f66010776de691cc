import QtQuick
import Taldris

// What every Button has: the mouse and touch, Tab, Enter and Space, and an accessible name.
Plate {
    id: pressable

    required property QtObject of
    property color edge: "transparent"
    readonly property alias hovered: pointer.containsMouse
    readonly property string spokenText: of.spoken

    // The fill, lit or shaded as the pointer moves over it and presses it.
    function shaded(fill) {
        return pointer.pressed ? Qt.darker(fill, 1.2) : hovered ? Qt.lighter(fill, 1.15) : fill
    }

    // A press sinks the control a little, so that a touch shows where it landed. It takes no animation, which every
    // button of a screen would carry.
    scale: pointer.pressed ? 0.96 : 1

    visible: of.active
    enabled: of.interactable
    radius: Theme.radius
    border.color: activeFocus ? Theme.ink : edge
    border.width: activeFocus ? 3 : edge.a > 0 ? 1 : 0

    activeFocusOnTab: true
    Keys.onReturnPressed: of.click()
    Keys.onEnterPressed: of.click()
    Keys.onSpacePressed: of.click()
    Reader.role: Accessible.Button
    Reader.name: spokenText
    Reader.onPressAction: of.click()

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: pressable.of.click()
    }
}
