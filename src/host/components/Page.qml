import QtQuick
import Taldris

// A whole screen: a header with the icon, the title and round buttons, over a scrolling column and a fixed footer.
Item {
    id: page

    default property alias content: scroller.content
    required property QtObject title
    // The header's picture: an Image widget, or a sprite's name.
    property alias icon: picture.of
    property string sprite: icon ? icon.sprite : ""
    property alias buttons: buttons.data
    property alias footer: footer.data
    property alias scroll: scroller.scroll

    anchors.fill: parent
    // Each time it is shown it rises a little into place and brightens. It takes input from its first frame.
    readonly property bool moving: entrance.running
    function finishMotion() { entrance.complete() }
    transform: Translate { id: rise }
    onVisibleChanged: if (visible) entrance.restart()
    Component.onCompleted: entrance.restart()

    ParallelAnimation {
        id: entrance
        NumberAnimation { target: page; property: "opacity"; from: 0.5; to: 1; duration: Theme.motion; easing.type: Easing.OutCubic }
        NumberAnimation { target: rise; property: "y"; from: Theme.gap; to: 0; duration: Theme.motion; easing.type: Easing.OutCubic }
    }
    // The keys scroll wherever the focus is, since a page of text has no control to hold it.
    Keys.forwardTo: [scroller]

    Line {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.padding }

        Picture { id: picture; sprite: page.sprite; size: 32 }
        // A title of several lines is the screen's name over its figures, which stand on one dim line below it.
        Section {
            id: heading
            readonly property var lines: page.title.text.replace(/^([\u202D\u202E]?) +/gm, "$1").trim().split(/\r?\n/)
            readonly property var parts: nameAndFigure(lines[0])
            // In a right-to-left language each line is already in the order it is drawn, so the figures run leftwards.
            readonly property var figures: [parts[1]].concat(lines.slice(1)).filter(line => line !== "")

            // A name's figure after " - ", as in "Alliances - Now Playing 12", belongs on the dim line. A line turned
            // right to left starts with its direction mark and has the figure first.
            function nameAndFigure(line) {
                const hasFigure = part => /[0-9\u0660-\u0669\u06F0-\u06F9]/.test(part)
                const mark = /^[\u202D\u202E]/.test(line) ? line[0] : ""
                const bare = line.slice(mark.length)
                const last = bare.lastIndexOf(" - "), first = bare.indexOf(" - ")
                if (last > 0 && hasFigure(bare.slice(last + 3)) && !hasFigure(bare.slice(0, last)))
                    return [mark + bare.slice(0, last), mark + bare.slice(last + 3)]
                if (first > 0 && hasFigure(bare.slice(0, first)) && !hasFigure(bare.slice(first + 3)))
                    return [mark + bare.slice(first + 3), mark + bare.slice(0, first)]
                return [line, ""]
            }

            spacing: 0

            Title {
                id: name
                of: page.title
                visible: true
                text: heading.parts[0]
            }
            Caption {
                of: page.title
                // Each figure is held whole, so that the line breaks between them where it can.
                text: (Host.rightToLeft ? heading.figures.slice().reverse() : heading.figures)
                      .map(figure => figure.replace(/ /g, "\u00A0")).join(" \u00B7 ")
                ordinaryColor: Theme.dim
                font.pixelSize: Theme.smallText
                // The title above speaks for both.
                activeFocusOnTab: false
                Accessible.ignored: true
            }
        }
        Line { id: buttons; spacing: 6; Layout.fillWidth: false }
    }

    Scroller {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top; topMargin: Theme.padding }
        anchors.bottomMargin: footer.implicitHeight > 0 ? Theme.gap : 0
    }

    Section {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: implicitHeight > 0 ? Theme.gap : 0
    }
}
