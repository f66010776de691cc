import QtQuick
import QtQuick.Layouts

// A Button as a row of a menu: its icon and its caption.
CardButton {
    id: button

    property string sprite: of.sprite
    // An icon at the end of the row, such as an arrow or a lock.
    property string endSprite: ""

    Line {
        spacing: 14

        Picture { sprite: button.sprite; size: 30 }
        PlainText {
            Layout.fillWidth: true
            Layout.minimumHeight: 30
            text: button.of.text
            color: Theme.inkFor(button.of.color, Theme.ink)
            font.pixelSize: 16
            verticalAlignment: Text.AlignVCenter
        }
        Picture { sprite: button.endSprite; size: 18 }
    }
}
