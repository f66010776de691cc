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
    // The keys scroll wherever the focus is, since a page of text has no control to hold it.
    Keys.forwardTo: [scroller]

    Line {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.padding }

        Picture { id: picture; sprite: page.sprite; size: 32 }
        // A title of several lines is the screen's name over its figures, which stand below it in a smaller font.
        Section {
            id: heading
            readonly property var lines: page.title.text.replace(/^([\u202D\u202E]?) +/gm, "$1").trim().split(/\r?\n/)

            spacing: 0

            // The sizes that a name may take, largest first, with its width at each.
            readonly property var sizes: [atTitle, atHeading, atBody]

            TextMetrics { id: atTitle; font { family: Host.fontFamily; bold: true; pixelSize: Theme.titleText } text: heading.lines[0] }
            TextMetrics { id: atHeading; font { family: Host.fontFamily; bold: true; pixelSize: Theme.headingText } text: heading.lines[0] }
            TextMetrics { id: atBody; font { family: Host.fontFamily; bold: true; pixelSize: Theme.bodyText } text: heading.lines[0] }

            Title {
                id: name
                of: page.title
                visible: true
                text: heading.lines[0]
                // The largest size at which the name fits on one line, or else one that wraps it.
                font.pixelSize: heading.sizes.find(size => size.advanceWidth <= width)?.font.pixelSize
                                ?? (text.length > 48 ? Theme.bodyText : Theme.headingText)
            }
            Caption {
                of: page.title
                text: heading.lines.slice(1).join("\n")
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
