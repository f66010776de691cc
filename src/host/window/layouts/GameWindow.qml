import QtQuick
import Taldris

Rectangle {
    id: window

    function resetFocus() {
        const top = sharePanel.visible ? sharePanel : videoPanel.visible ? videoPanel : stage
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
        enabled: !sharePanel.visible && !videoPanel.visible
        LayoutMirroring.enabled: Host.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    Cover {
        id: sharePanel
        of: screen.sharePanel
        anchors.bottom: backBar.top

        Title { of: screen.shareTitle; centered: true }
        Sheet { of: screen.sharePicture; Layout.preferredHeight: window.height / 3 }
        Caption { of: screen.shareText }
        Note { of: screen.shareLink }
        Line {
            ActionButton { of: screen.shareCopy }
            ActionButton { of: screen.shareSave }
            ActionButton { of: screen.shareClose; tone: "plain" }
        }
    }

    Cover {
        id: videoPanel
        of: screen.videoPanel
        anchors.bottom: backBar.top

        Picture { sprite: "ui_play"; size: 96; Layout.alignment: Qt.AlignHCenter }
        Title { of: screen.videoTitle; centered: true }
        Caption { of: screen.videoCountdown; centered: true }
        ProgressBar { of: screen.videoProgress }
        ActionButton { of: screen.videoClose; tone: "plain" }
    }

    Rectangle {
        id: backBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.touch
        color: Theme.bezel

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
