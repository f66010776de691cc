import QtQuick
import Taldris
import "patterns.js" as Patterns

// The one style of a title: bold at the title size, which is larger in a face that draws its letters smaller
// (Theme.titleScales). One that does not fit on a line shrinks to the floor, the same in every face so that a long
// title keeps to one line where it did, and only then takes a second line, never a third.
Caption {
    id: title

    readonly property real faceScale: Theme.titleScales[Host.fontFamily] ?? 1
    readonly property int fullSize: Math.round(Theme.titleText * faceScale)
    readonly property string unbalanced: loosened === 0 ? kept : loosen(loosened)

    readonly property real room: width - 1
    // A title with a dim line of figures under it keeps to one line as long as it can: broken at the floor, it would
    // make a header of three lines, so it shrinks further first, down to the floor of a title of two lines.
    property bool overFigures: false
    // The title as it breaks at the floor, and the width there of its widest line where that is wider than the room.
    // Until its box gives it its width it stands whole at its full size: measured against no room, every way of
    // parting it fails, and it would be laid out at the floor once more for nothing.
    readonly property var parted: room > 0 ? partedAtFloor(unbalanced) : {text: unbalanced, widest: 0}

    // The break of a title of two parts, "Diplomacy - Partners", where the dash stood: the line break parts them as
    // the dash did, so that no line starts or ends with it. Otherwise it is null.
    function atItsDash(line, mark) {
        const dash = line.search(Patterns.partingDash)
        if (dash <= 0)
            return null
        const first = line.slice(0, dash), second = line.slice(dash).replace(Patterns.partingDash, "")
        return second !== "" ? twoLines(first, second, mark) : null
    }
    function twoLines(first, second, mark) {
        return {text: first + "\n" + mark + second, widest: Math.max(atFloor.advanceWidth(first), atFloor.advanceWidth(second))}
    }
    // The blanks of a title, and its last two words, which the window holds together so that a paragraph's last line
    // never holds one alone ("تحالف Concord"). A title evens its own lines, so it may break between them too:
    // "مصرف تحالف / Concord", not "مصرف / تحالف Concord".
    function breaksAt(line) {
        const at = []
        for (let blank = line.indexOf(" "); blank > 0; blank = line.indexOf(" ", blank + 1))
            at.push(blank)
        const pair = line.search(Patterns.heldLastPair)
        if (pair >= 0)
            at.push(pair + 1)
        // A name that a player wrote may be too long for the line with its number in full-width brackets, which the
        // window holds to it with a joiner: the number then takes the second line, "Wolkenkratzerlandwww / （42）",
        // rather than the name break inside.
        const number = line.search(Patterns.heldBracketedNumber)
        if (number > 0)
            at.push(number)
        return at
    }
    // Of the title's breaks at a blank, the one whose lines come out most even.
    function mostEven(line, mark) {
        let best = null
        for (const at of breaksAt(line)) {
            const first = line.slice(0, at)
            const lines = Patterns.endsWithDash.test(first) ? null : twoLines(first, line.slice(at + 1), mark)
            if (lines && (best === null || lines.widest <= best.widest))
                best = lines
        }
        return best
    }

    // A title too wide for its line at the floor takes two lines, each of its parts on one, or else broken where its
    // lines come out most even, so that no word stands alone under the rest: "Concord / Joint Attacks" rather than
    // "Concord Joint / Attacks". Where even those two lines are wider than the room at the floor, the title shrinks
    // further, as little as it needs, rather than take a third line; only one that would still need a third at the
    // last floor wraps as a text does. The direction mark that a right-to-left title starts with starts its second
    // line too.
    function partedAtFloor(line) {
        const whole = {text: line, widest: 0}
        const wholeWidth = atFloor.advanceWidth(line)
        if (line.includes("\n") || wholeWidth <= room)
            return whole
        if (overFigures && sizeFor(wholeWidth) >= Theme.titleTwoLineFloor)
            return {text: line, widest: wholeWidth}
        const mark = line.match(/^[\u202A-\u202E]?/)[0]
        const dashed = atItsDash(line, mark), even = mostEven(line, mark)
        const fitting = [dashed, even].find(lines => lines !== null && lines.widest <= room)
        if (fitting)
            return {text: fitting.text, widest: 0}
        return [dashed, even].find(lines => lines !== null && sizeFor(lines.widest) >= Theme.titleTwoLineFloor) ?? whole
    }
    // The size at which lines that are this wide at the floor fit the room.
    function sizeFor(widthAtFloor) {
        return Math.floor(Theme.titleFloor * room / Math.max(1, widthAtFloor))
    }

    text: parted.text
    font.bold: true
    font.pixelSize: room <= 0 ? fullSize
                    : parted.widest > 0 ? sizeFor(parted.widest)
                    : Math.max(Theme.titleFloor, Math.min(fullSize, Math.floor(fullSize * room / Math.max(1, atTitle.advanceWidth))))

    TextMetrics { id: atTitle; font { family: title.font.family; bold: true; pixelSize: title.fullSize } text: title.unbalanced }
    FontMetrics { id: atFloor; font { family: title.font.family; bold: true; pixelSize: Theme.titleFloor } }
}
