import QtQuick
import Taldris

// What every PageScreen has.
Page {
    property alias moreButtons: more.data

    title: screen.title
    icon: screen.imageViewTop
    scroll: screen.scrollViewCheck
    buttons: [
        Row { id: more; spacing: 6; visible: children.length > 0 },
        IconButton { of: screen.cornerButton }
    ]
}
