import QtQuick
import Taldris

// A list of Rows in one column or several. Its one child lays out a row, whose widgets are `row.<name>`.
// Only the rows near the view are made; the others just keep their place.
Grid {
    id: list

    required property QtObject of
    default property Component rowLayout

    readonly property Flickable scroller: {
        let above = parent
        while (above && above.objectName !== "scroller")
            above = above.parent
        return above
    }
    // Where the view begins, measured from the top of this list.
    readonly property real viewTop: {
        let top = scroller ? scroller.contentY : 0
        for (let above = list; scroller && above !== scroller.contentItem; above = above.parent)
            top -= above.y
        return top
    }
    readonly property real viewBottom: scroller ? viewTop + scroller.height : Infinity
    // The height of the first row, which stands in for the rows that were never made.
    property real usualHeight: 100
    property bool usualHeightKnown: false
    // Whether the slots stand where their heights put them. Rows other than the first are made only then, and only
    // once the first has given its height: until the rows below a height that has just changed have moved, their
    // places are those of the guess, and a list of cards taller than the guess made nearly every row as it opened.
    // It is read rather than bound, since it changes while a row is being made.
    property bool arranged: false

    function slotAt(index) {
        return slots.itemAt(index)
    }

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    visible: of.active && of.rowSlots.length > 0
    columns: 1
    spacing: Theme.gap

    // The rows that have come near while the slots moved are made one at a time, each once the slots below it have
    // moved, until the view is full.
    onPositioningComplete: {
        arranged = true
        for (let index = 0; index < slots.count && arranged; ++index) {
            const slot = slots.itemAt(index)
            if (slot && slot.isNear && !slot.row)
                slot.follow()
        }
    }

    data: Repeater {
        id: slots
        model: list.of.rowSlots

        Loader {
            required property int index
            property QtObject row: null
            property real knownHeight: -1
            // A slot has neither its width nor its place until the list is laid out: until its box gives the list its
            // width, the list is as wide as its slots, a pixel each, at which a row would wrap a letter to a line.
            readonly property bool isPlaced: list.width > list.columns && (index < list.columns || y > 0)
            // The margins keep the next row ready for the Tab key, and the tallest row whole.
            readonly property bool isNear: isPlaced && y < list.viewBottom + 120 && y > list.viewTop - 1000

            // A function rather than a binding, since the handler of `isNear` may run before such a binding has
            // followed it.
            function isWanted() {
                return (isNear || index < list.columns) && row !== null
            }
            // A row is made at once, so that it is there to be reached, but dropped only once the window has arranged
            // everything: while the boxes settle, a row that was just made moves the list for a moment with the
            // heights that it passes through, and a row dropped and made again at each such move never settles.
            function follow() {
                if (isNear && !row && (index < list.columns || list.arranged && list.usualHeightKnown))
                    row = list.of.rowAt(index)
                if (isWanted())
                    active = true
                else if (active)
                    Qt.callLater(dropUnlessWanted)
            }
            function dropUnlessWanted() {
                active = isWanted()
            }

            width: Math.max(1, Math.floor((list.width - (list.columns - 1) * list.spacing) / list.columns))
            height: knownHeight < 0 ? list.usualHeight : knownHeight
            active: false
            sourceComponent: list.rowLayout

            // Its boxes are arranged at once, so that the height that it gives is its last one.
            onLoaded: Host.arrange(item)
            onIsNearChanged: follow()
            onHeightChanged: list.arranged = false
            Component.onCompleted: follow()
            onImplicitHeightChanged: {
                if (!item || implicitHeight <= 0)
                    return
                knownHeight = implicitHeight
                if (index === 0) {
                    list.usualHeight = implicitHeight
                    list.usualHeightKnown = true
                }
            }
        }
    }
}
