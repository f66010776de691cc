import QtQuick
import Taldris

// A whole pop-up: one card in the middle of the window, with the icon and the title on top and the buttons at its
// foot. A body taller than the window scrolls between them, so that the buttons stay in view.
Item {
    id: dialog

    default property alias body: scroller.content
    property alias buttons: buttons.data
    required property QtObject title
    // The picture: an Image widget, or a sprite's name.
    property alias icon: picture.of
    property string sprite: icon ? icon.sprite : ""
    // A round button in the card's upper corner.
    property alias corner: corner.data
    // The ScrollView widget that moves its body, for a screen that scrolls it back to the top.
    property alias scroll: scroller.scroll

    readonly property int spacing: 14

    // Bound rather than anchored, as a page is, so that its texts are laid out once, at their widths.
    x: Theme.margin
    y: Theme.margin
    width: parent.width - 2 * Theme.margin
    height: parent.height - 2 * Theme.margin
    Keys.forwardTo: [scroller]

    // Each time it is shown its card rises a little into place, as a page does, by whole pixels and drawn whole. It
    // takes input from its first frame.
    readonly property bool moving: entrance.running
    function finishMotion() { entrance.complete() }
    property real lift: 0
    onVisibleChanged: if (visible) entrance.restart()
    Component.onCompleted: entrance.restart()

    NumberAnimation {
        id: entrance
        target: dialog
        property: "lift"
        from: Theme.gap
        to: 0
        duration: Theme.motion
        easing.type: Easing.OutCubic
    }

    Card {
        id: card
        anchors.centerIn: parent
        transform: Translate { y: Math.round(dialog.lift) }
        width: parent.width
        padding: 20
        spacing: dialog.spacing

        Item {
            id: top
            Layout.fillWidth: true
            implicitHeight: picture.visible ? picture.size : 0

            Picture { id: picture; sprite: dialog.sprite; size: 64; anchors.centerIn: parent }
            Row { id: corner; anchors { right: parent.right; top: parent.top; margins: -8 } }
        }
        Title { id: title; of: dialog.title; centered: true }
        Item {
            // What the window leaves once the card's other parts have their room.
            readonly property real room: dialog.height - 2 * card.padding
                                         - [top, title, buttons].reduce((sum, part) => sum + (part.visible ? part.height + dialog.spacing : 0), 0)

            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(scroller.contentHeight, Math.max(Theme.touch, room))

            // Its scroll bar stands in the card's padding.
            Scroller {
                id: scroller
                x: -margin
                width: parent.width + 2 * margin
                height: parent.height
                margin: 12
                endMargin: 0
                spacing: dialog.spacing
            }
        }
        Section { id: buttons; spacing: dialog.spacing; visible: children.length > 0 }
    }
}
