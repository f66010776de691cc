import QtQuick
import Taldris

// A column that scrolls when it is too tall, and keeps the focused control in view.
Flickable {
    id: scroller

    default property alias content: column.data
    // The ScrollView through which the game sends it to either end, if it does.
    property QtObject scroll: null
    // Whether a column that is shorter than the view stands in its middle.
    property bool centered: false
    readonly property real lastY: Math.max(0, contentHeight - height)
    readonly property Item focused: Window.activeFocusItem
    // Rows take their true heights as they come into view, so the end moves while the column goes there.
    property bool followsEnd: false
    // Between the column and the sides, which hold the scroll bar, and below the column.
    property int margin: Theme.margin
    property int endMargin: Theme.margin
    property alias spacing: column.spacing

    function moveTo(y) {
        followsEnd = false
        cancelFlick()
        contentY = Math.max(0, Math.min(lastY, y))
    }

    function reveal(item) {
        const top = item.mapToItem(contentItem, 0, 0).y - Theme.gap
        const bottom = top + item.height + 2 * Theme.gap
        moveTo(Math.min(top, Math.max(contentY, bottom - height)))
    }

    function holds(item) {
        while (item && item !== column)
            item = item.parent
        return item === column
    }

    objectName: "scroller"
    clip: true
    contentHeight: column.implicitHeight + endMargin
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: lastY > 0
    pixelAligned: true

    onFocusedChanged: if (holds(focused)) reveal(focused)
    onMovementStarted: followsEnd = false
    onLastYChanged: if (followsEnd || contentY > lastY) contentY = lastY
    Keys.onUpPressed: moveTo(contentY - Theme.touch)
    Keys.onDownPressed: moveTo(contentY + Theme.touch)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
            moveTo(contentY + (event.key === Qt.Key_PageUp ? -1 : 1) * (height - Theme.touch))
            event.accepted = true
        }
    }

    Connections {
        target: scroller.scroll
        function onJumped(toEnd) {
            scroller.moveTo(toEnd ? scroller.lastY : 0)
            scroller.followsEnd = toEnd
        }
    }

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => scroller.moveTo(scroller.contentY - (event.pixelDelta.y || event.angleDelta.y))
    }

    Section {
        id: column
        x: scroller.margin
        y: scroller.centered ? Math.round(Math.max(0, scroller.height - implicitHeight) / 2) : 0
        width: scroller.width - 2 * scroller.margin
        spacing: Theme.gap
    }

    Rectangle {
        parent: scroller
        anchors { right: parent.right; rightMargin: 5 }
        visible: scroller.lastY > 0
        y: scroller.visibleArea.yPosition * scroller.height
        width: 4
        height: scroller.visibleArea.heightRatio * scroller.height
        radius: 2
        color: Theme.line
    }
}
