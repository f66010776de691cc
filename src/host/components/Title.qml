import QtQuick
import Taldris

// The one style of a title: bold at the title size. One that does not fit on a line shrinks to the floor, and only
// then takes a second line.
Caption {
    id: title

    font.bold: true
    font.pixelSize: Math.max(Theme.titleFloor,
                             Math.min(Theme.titleText, Math.floor(Theme.titleText * (width - 1) / Math.max(1, atTitle.advanceWidth))))

    TextMetrics { id: atTitle; font { family: title.font.family; bold: true; pixelSize: Theme.titleText } text: title.text }
}
