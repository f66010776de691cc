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

    function slotAt(index) {
        return slots.itemAt(index)
    }

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    visible: of.active && of.rowSlots.length > 0
    columns: 1
    spacing: Theme.gap

    data: Repeater {
        id: slots
        model: list.of.rowSlots

        Loader {
            required property int index
            property QtObject row: null
            property real knownHeight: -1
            // A slot has neither its width nor its place until the list is laid out.
            readonly property bool isPlaced: list.width > 0 && (index < list.columns || y > 0)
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
                if (isNear && !row)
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

            onIsNearChanged: follow()
            Component.onCompleted: follow()
            onImplicitHeightChanged: {
                if (!item || implicitHeight <= 0)
                    return
                knownHeight = implicitHeight
                if (index === 0)
                    list.usualHeight = implicitHeight
            }
        }
    }
}
