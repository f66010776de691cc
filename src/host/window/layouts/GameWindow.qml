import QtQuick
import Taldris

Rectangle {
    id: window

    function resetFocus() {
        const top = cover.item ?? stage
        top.forceActiveFocus()
        if (Host.readerOn)
            top.nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
    }

    anchors.fill: parent
    color: Theme.ground

    Item {
        id: stage
        objectName: "stage"
        anchors { top: parent.top; bottom: backBar.top; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, Theme.widestPage)
        enabled: !cover.item
        Keys.forwardTo: visibleChildren
        LayoutMirroring.enabled: Host.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    Loader {
        id: cover
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: backBar.top }
        source: screen.sharePanel.active ? "ShareCover.qml" : screen.videoPanel.active ? "VideoCover.qml" : ""
    }

    Rectangle {
        id: backBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.touch
        color: Theme.bezel
        // So that its arrow points back along the reading direction.
        LayoutMirroring.enabled: Host.rightToLeft
        LayoutMirroring.childrenInherit: true

        Pressable {
            id: back
            of: screen.windowBack
            anchors.centerIn: parent
            width: 3 * Theme.touch
            height: Theme.touch
            color: hovered ? Theme.card : "transparent"

            Picture { sprite: "ui_back"; size: 20; anchors.centerIn: parent; opacity: back.hovered ? 1 : 0.7 }
        }
    }

    Rectangle {
        property QtObject of: screen.busyBar

        visible: of.active
        width: parent.width
        height: 3
        color: Theme.accent
    }

    Card {
        of: screen.notice
        anchors { left: stage.left; right: stage.right; bottom: backBar.top; margins: Theme.margin }
        border.color: Theme.accent

        Caption { of: screen.notice; centered: true }
    }
}
