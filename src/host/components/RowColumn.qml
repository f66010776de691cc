import QtQuick
import Taldris

// A list of Rows in one column or several. Its one child lays out a row, whose widgets are `row.<name>`.
// Only the rows near the view are made; the others just keep their place, in a slot that is a bare item, so that a
// long list costs its opening little more than a short one.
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
    // The margins keep the next row ready for the Tab key, and the tallest row whole.
    readonly property real nearAbove: 1000
    readonly property real nearBelow: 120
    // The rows below the view wait for the list's first frame, so that a screen is shown without waiting for rows that
    // it does not show; from then on they are kept ready.
    property real reachBelow: 0
    readonly property real slotWidth: Math.max(1, Math.floor((width - (columns - 1) * spacing) / columns))
    // The height of the first row, which stands in for the rows that were never made.
    property real usualHeight: 100
    property bool usualHeightKnown: false
    // Whether the slots stand where their heights put them. Rows other than the first are made only then, and only
    // once the first has given its height: until the rows below a height that has just changed have moved, their
    // places are those of the guess, and a list of cards taller than the guess made nearly every row as it opened.
    // It is read rather than bound, since it changes while a row is being made.
    property bool arranged: false
    // The slots whose rows are made.
    property var made: []

    function slotAt(index) {
        return slots.itemAt(index)
    }

    // A slot has neither its width nor its place until the list is laid out: until its box gives the list its width,
    // the list is as wide as its slots, a pixel each, at which a row would wrap a letter to a line.
    function isNear(slot) {
        return width > columns && (slot.index < columns || slot.y > 0) && slot.y < viewBottom + reachBelow
            && slot.y > viewTop - nearAbove
    }
    // The first slot that stands lower than `top`, found by halves, since the slots stand in the order of their
    // indices.
    function firstLowerThan(top) {
        let low = 0
        let high = slots.count
        while (low < high) {
            const middle = (low + high) >> 1
            if (slots.itemAt(middle).y > top)
                high = middle
            else
                low = middle + 1
        }
        return low
    }
    // Makes the rows that have come near and lets go of those that have gone, reading only the slots near the view.
    // The rows that have come near while the slots moved are made one at a time, each once the slots below it have
    // moved, until the view is full.
    function followView() {
        for (let index = 0; index < Math.min(columns, slots.count); ++index)
            slots.itemAt(index).follow()
        // Until the slots have moved, their places are not yet those of their heights.
        if (!arranged)
            return
        for (const slot of made.slice())
            slot.follow()
        if (width <= columns || !usualHeightKnown)
            return
        const bottom = viewBottom + reachBelow
        for (let index = firstLowerThan(viewTop - nearAbove); index < slots.count && arranged; ++index) {
            const slot = slots.itemAt(index)
            if (slot.y >= bottom)
                break
            if (isNear(slot))
                slot.make()
        }
    }

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    visible: of.active && of.rowSlots.length > 0
    columns: 1
    spacing: Theme.gap

    function reachFurther() {
        reachBelow = nearBelow
        followView()
    }

    onPositioningComplete: {
        arranged = true
        followView()
    }
    // Whenever the view's top moves, its bottom does too.
    onViewBottomChanged: followView()
    onWidthChanged: followView()

    Connections {
        target: list.Window.window
        enabled: list.reachBelow < list.nearBelow
        function onFrameSwapped() {
            Qt.callLater(list.reachFurther)
        }
    }

    Component {
        id: rowMaker

        // The row's context reads `row` from here.
        Loader {
            required property var row
            required property Item slot

            anchors.fill: parent
            sourceComponent: list.rowLayout

            // Its boxes are arranged at once, so that the height that it gives is its last one.
            onLoaded: Host.arrange(item)
            onImplicitHeightChanged: {
                if (!item || implicitHeight <= 0)
                    return
                slot.knownHeight = implicitHeight
                if (slot.index === 0) {
                    list.usualHeight = implicitHeight
                    list.usualHeightKnown = true
                }
            }
        }
    }

    data: Repeater {
        id: slots
        model: list.of.rowSlots

        Item {
            id: slot

            required property int index
            property var row: null
            property Loader maker: null
            property real knownHeight: -1

            function isWanted() {
                return (list.isNear(slot) || index < list.columns) && row !== null
            }
            function make() {
                if (!row)
                    row = list.of.rowAt(index)
                if (!maker) {
                    list.made.push(slot)
                    maker = rowMaker.createObject(slot, { row: row, slot: slot })
                }
            }
            // A row is made at once, so that it is there to be reached, but dropped only once the window has arranged
            // everything: while the boxes settle, a row that was just made moves the list for a moment with the
            // heights that it passes through, and a row dropped and made again at each such move never settles.
            function follow() {
                if (index < list.columns && list.isNear(slot) || maker === null && row !== null && isWanted())
                    make()
                else if (maker && !isWanted())
                    Qt.callLater(dropUnlessWanted)
            }
            function dropUnlessWanted() {
                if (!maker || isWanted() || !list.arranged)
                    return
                maker.active = false
                maker.destroy()
                maker = null
                list.made.splice(list.made.indexOf(slot), 1)
            }

            width: list.slotWidth
            height: knownHeight < 0 ? list.usualHeight : knownHeight

            onHeightChanged: list.arranged = false
        }

        onItemRemoved: (index, item) => {
            const at = list.made.indexOf(item)
            if (at >= 0)
                list.made.splice(at, 1)
        }
    }
}
