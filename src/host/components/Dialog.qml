import QtQuick
import Taldris

// A whole pop-up: one card in the middle of the window, with the icon and the title on top.
Scroller {
    id: dialog

    default property alias body: body.data
    required property QtObject title
    // The picture: an Image widget, or a sprite's name.
    property alias icon: picture.of
    property string sprite: icon ? icon.sprite : ""
    // A round button in the card's upper corner.
    property alias corner: corner.data

    anchors { fill: parent; topMargin: Theme.margin }
    centered: true

    content: Card {
        padding: 20
        spacing: 14

        Item {
            Layout.fillWidth: true
            implicitHeight: picture.visible ? picture.size : 0

            Picture { id: picture; sprite: dialog.sprite; size: 64; anchors.centerIn: parent }
            Row { id: corner; anchors { right: parent.right; top: parent.top; margins: -8 } }
        }
        Title { of: dialog.title; centered: true }
        Section { id: body; spacing: 14 }
    }
}
