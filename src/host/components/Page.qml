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
        Title {
            of: page.title
            visible: true
            trimmed: true
            Layout.minimumHeight: Theme.touch
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: text.length > 48 ? Theme.bodyText : text.length > 22 ? Theme.headingText : Theme.titleText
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
