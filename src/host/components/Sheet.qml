import QtQuick
import Taldris

// A RawImage: the current frame of its sheet, in the shape of the widget's size and as large as fits.
Item {
    id: animation

    required property QtObject of
    readonly property rect uv: of.uvRect
    readonly property real frameAspect: of.imageSize.height > 0 ? of.imageSize.width / of.imageSize.height : 1

    Layout.fillWidth: true
    implicitHeight: 128
    visible: of.active && of.texture !== ""

    Item {
        id: frame
        anchors.centerIn: parent
        width: Math.round(Math.min(animation.width, animation.height * animation.frameAspect))
        height: Math.round(width / animation.frameAspect)
        clip: true

        Image {
            id: sheet
            // Read once the frame has its size, and no larger than it is drawn: a whole sheet at full size is many
            // times the frame that shows.
            readonly property size drawnSize: Qt.size(Math.ceil(width * Screen.devicePixelRatio),
                                                       Math.ceil(height * Screen.devicePixelRatio))
            sourceSize: drawnSize
            source: drawnSize.width > 0 ? Host.textureUrl(animation.of.texture) : ""
            cache: false
            width: frame.width / animation.uv.width
            height: frame.height / animation.uv.height
            x: -animation.uv.x * width
            y: -(1 - animation.uv.y - animation.uv.height) * height
        }
    }
}
