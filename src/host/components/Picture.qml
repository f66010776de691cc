import QtQuick
import Taldris

// An Image widget, or with `sprite` alone a picture that only decorates.
Item {
    id: picture

    property QtObject of: null
    property string sprite: of ? of.sprite : ""
    property int size: 40
    readonly property string spokenText: of ? of.spoken : ""

    implicitWidth: size
    implicitHeight: size
    visible: (!of || of.active) && sprite !== ""
    Reader.role: Accessible.Graphic
    Reader.name: spokenText
    Reader.ignored: spokenText === ""

    Image {
        anchors.fill: parent
        source: picture.visible ? Host.spriteUrl(picture.sprite) : ""
        // Scaled as it is read, which is smoother and smaller than scaling it at every draw.
        sourceSize: Qt.size(picture.size * Screen.devicePixelRatio, picture.size * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit
        // An arrow points along the reading direction.
        // Only an arrow asks, since asking makes an object for the picture.
        mirror: ["ui_back", "ui_forward", "ui_page_back", "ui_page_forward"].includes(picture.sprite)
                && picture.LayoutMirroring.enabled
    }
}
