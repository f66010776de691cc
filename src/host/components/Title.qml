import QtQuick
import Taldris

// The one style of a title: bold at the title size, which is larger in a face that draws its letters smaller
// (Theme.titleScales). One that does not fit on a line shrinks to the floor, the same in every face so that a long
// title keeps to one line where it did, and only then takes a second line.
Caption {
    id: title

    readonly property real faceScale: Theme.titleScales[Host.fontFamily] ?? 1
    readonly property int fullSize: Math.round(Theme.titleText * faceScale)
    readonly property string unbalanced: loosened === 0 ? kept : loosen(loosened)
    // A line may start, but never end, with the dash between a title's parts.
    readonly property var endsWithDash: /[ \u00A0][-\u2013\u2014]$/
    readonly property var partingDash: /[ \u00A0][-\u2013\u2014][ \u00A0]/

    // A title of two parts, "Diplomacy - Partners", that needs two lines at the floor takes one for each: the line
    // break parts them as the dash did, so that no line starts or ends with it. Otherwise it is null.
    function atItsDash(line, mark, room) {
        const dash = line.search(partingDash)
        if (dash <= 0)
            return null
        const first = line.slice(0, dash), second = line.slice(dash).replace(partingDash, "")
        const fits = atFloor.advanceWidth(first) <= room && atFloor.advanceWidth(second) <= room
        return fits && second !== "" ? first + "\n" + mark + second : null
    }

    // A title of two lines at the floor breaks where its lines come out most even, so that no word stands alone
    // under the rest: "Concord / Joint Attacks" rather than "Concord Joint / Attacks". A longer one wraps as a text
    // does. The direction mark that a right-to-left title starts with starts its second line too.
    function balanced(line) {
        const room = width - 1
        if (line.includes("\n") || atFloor.advanceWidth(line) <= room)
            return line
        const mark = line.match(/^[\u202A-\u202E]?/)[0]
        const parted = atItsDash(line, mark, room)
        if (parted !== null)
            return parted
        let best = null, narrowest = room
        for (let at = line.indexOf(" "); at > 0; at = line.indexOf(" ", at + 1)) {
            const first = line.slice(0, at), second = line.slice(at + 1)
            const widest = Math.max(atFloor.advanceWidth(first), atFloor.advanceWidth(second))
            if (!endsWithDash.test(first) && widest <= narrowest) {
                best = first + "\n" + mark + second
                narrowest = widest
            }
        }
        return best ?? line
    }

    text: balanced(unbalanced)
    font.bold: true
    font.pixelSize: Math.max(Theme.titleFloor, Math.min(fullSize, Math.floor(fullSize * (width - 1) / Math.max(1, atTitle.advanceWidth))))

    TextMetrics { id: atTitle; font { family: title.font.family; bold: true; pixelSize: title.fullSize } text: title.unbalanced }
    FontMetrics { id: atFloor; font { family: title.font.family; bold: true; pixelSize: Theme.titleFloor } }
}
