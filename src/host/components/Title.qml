import QtQuick
import Taldris

// The one style of a title: bold at the title size, which is larger in a face that draws its letters smaller
// (Theme.titleScales). One that does not fit on a line shrinks to the floor, the same in every face so that a long
// title keeps to one line where it did, and only then takes a second line.
Caption {
    id: title

    readonly property real faceScale: Theme.titleScales[Host.fontFamily] ?? 1
    readonly property int fullSize: Math.round(Theme.titleText * faceScale)

    font.bold: true
    font.pixelSize: Math.max(Theme.titleFloor, Math.min(fullSize, Math.floor(fullSize * (width - 1) / Math.max(1, atTitle.advanceWidth))))

    TextMetrics { id: atTitle; font { family: title.font.family; bold: true; pixelSize: title.fullSize } text: title.text }
}
