import QtQuick
import Taldris
import "patterns.js" as Patterns

// A Label. It wraps, and takes no room while it is hidden or empty.
PlainText {
    id: caption

    required property QtObject of
    // What it shows of its widget's text: all of it, unless a layout that splits the text gives a part.
    property string source: of.text
    property bool centered: false
    // Leaves out the blank lines around the text and the blanks that its lines start with, behind any direction mark.
    property bool trimmed: false
    property color ordinaryColor: Theme.ink
    readonly property string spokenText: of.spoken
    // A line in the game's voice, such as "A World at Stake", names nothing on the screen: standing where a caption
    // would, it is drawn as a Tagline is. A layout that gives such a line a place of honour turns this off.
    property bool voiced: Host.isTagline(of.text)

    Layout.fillWidth: true
    visible: of.active && text !== ""
    // The game holds a short figure to its label and its unit with no-break spaces. Where such a piece is wider than
    // the caption, which would break it in the middle, it may break at them after all: first between a label and its
    // figure, and only where that is not enough between the figure and its unit.
    readonly property string kept: trimmed ? source.replace(/^([\u202D\u202E]?) +/gm, "$1").trim() : source
    // How far it is loosened: not at all, between labels and figures, or everywhere. Set after the width or the text
    // changes, since the width of a caption follows its text.
    property int loosened: 0

    // Measured in C++, where the patterns and the measuring loops cost a fraction of what they do here; a caption
    // loosens as loosening.h says.
    function loosen(level) {
        return Host.loosened(kept, level, font, width)
    }
    function fit() {
        loosened = Host.loosening(kept, font, width)
        if (evensLines)
            evenLines()
    }

    // A caption of two lines whose second holds no more than a word or a character or two, as "…可以在这里领 / 取。",
    // evens them as a title does: it wraps at about half its length, so that neither line stands alone. Its side of
    // the room is left as padding, set here rather than bound, since only such a caption needs it. A layout that
    // sets the padding itself turns this off.
    property bool evensLines: true
    readonly property real loneShare: 0.25
    // The marks that hold words together or give their direction take no room on the line, but are measured.
    function unmarked(line) {
        return line.replace(/[\u200B-\u200F\u202A-\u202E\u2060\u2066-\u2069]/g, "")
    }
    // A text reads best broken after a pause: the end of a sentence ("…your army. / Troops gained: 60,000."), or in
    // Chinese, which Qt may break between any two characters, also the "，" or "、" nearest the middle, where it is no
    // further from it than this share of the text and both lines fit. A right-to-left text keeps its one direction
    // for both lines, and so breaks only where Qt does.
    readonly property string pauses: "\uFF0C\u3001\u3002\uFF1B\uFF01\uFF1F"
    readonly property string stops: ".!?;"
    readonly property real pauseReach: 0.2
    property int brokenAfter: -1
    // So is a full-width colon before words, "…好友每日奖励：/ 回合、土地、平民", but not before its figure
    // ("获得回合：500"), which stays with its label.
    function pauseEndsAt(at, spaced) {
        if (pauses.includes(text[at]))
            return at + 1
        if (text[at] === "\uFF1A" && !Patterns.figureAfterColon.test(text.slice(at + 1, at + 4)))
            return at + 1
        return spaced && stops.includes(text[at]) && text[at + 1] === " " && at > 0 && text[at - 1] !== " " ? at + 2 : -1
    }
    function breakAtPause(whole) {
        const spaced = !/[\u0590-\u08FF\u202B\u202E]/.test(text)
        let best = -1, bestOff = pauseReach * whole
        for (let at = 0; at < text.length; ++at) {
            const after = pauseEndsAt(at, spaced)
            if (after < 0)
                continue
            const first = metrics.advanceWidth(unmarked(text.slice(0, at + 1)))
            const off = Math.abs(first - whole / 2)
            if (off <= bestOff && first <= width && whole - first <= width) {
                best = after
                bestOff = off
            }
        }
        if (best < 0)
            return false
        brokenAfter = best
        if (lineCount === 2)
            return true
        brokenAfter = -1
        return false
    }
    // The widest piece that a line may not break: a word, or what the window holds together ("24 ώρες" in "Χρόνος
    // άφιξης: 24 ώρες"). Chinese and Thai, which break between their characters, have none.
    function widestWhole(bare) {
        return bare.split(/[ \n]/).filter(piece => !/[\u0E00-\u0E7F\u2E80-\u9FFF\uF900-\uFAFF\uFF00-\uFFEF]/.test(piece))
                   .reduce((widest, piece) => Math.max(widest, metrics.advanceWidth(piece)), 0)
    }
    function evenLines() {
        const rightAligned = effectiveHorizontalAlignment === Text.AlignRight
        const setRoom = room => {
            leftPadding = centered ? room / 2 : rightAligned ? room : 0
            rightPadding = centered ? room / 2 : rightAligned ? 0 : room
        }
        if (leftPadding !== 0 || rightPadding !== 0)
            setRoom(0)
        if (brokenAfter >= 0)
            brokenAfter = -1
        if (paragraphBreaks)
            paragraphBreaks = undefined
        if (text.includes("\n")) {
            evenParagraphs()
            return
        }
        if (lineCount !== 2)
            return
        const bare = unmarked(text)
        const whole = metrics.advanceWidth(bare), second = whole - contentWidth
        // A second line that holds no more than the last word, however long, stands alone as well: "succeeded.",
        // "Darivmark".
        if (second > loneShare * width && second > metrics.advanceWidth(" " + bare.trim().split(" ").pop()) + 1)
            return
        if (breakAtPause(whole))
            return
        // Half the text, and room for the word that a Latin line would otherwise push to a third line, but never
        // less than its widest piece, which would then break inside a word.
        const room = Math.max(0, Math.floor(Math.min(width - whole / 2 - 2 * font.pixelSize, width - widestWhole(bare) - 1)))
        if (breakBesideName(width - room))
            return
        setRoom(room)
        if (lineCount !== 2)
            setRoom(0)
    }
    // Two capitalised words are a name, "United Nations", which an evened caption does not part: where its lines,
    // wrapped at about half the text, would break inside one, it breaks at the blank nearest that outside any name
    // instead, where both lines fit and the second is no last word alone ("Offer a / United Nations Partnership", not
    // "Offer a United / Nations Partnership"). Only a Latin, Greek or Cyrillic caption, whose words are parted by
    // blanks and which has capitals, has such names.
    function breakBesideName(lineRoom) {
        if (!/^[\u0000-\u052F\u00A0\u2060]*$/.test(text))
            return false
        const words = text.split(" ")
        const isCapital = word => word !== "" && word[0] !== word[0].toLowerCase()
        // The first two words of a run of capitalised ones: "United Nations Partnership" may part before its last word,
        // and "The Honorable President / Norerus" where it is most even.
        const insideName = at => isCapital(words[at - 1]) && isCapital(words[at]) && (at < 2 || !isCapital(words[at - 2]))
        // Most captions hold no such name, and are left without measuring.
        if (!words.some((word, at) => at > 0 && insideName(at)))
            return false
        const widthOf = (from, to) => metrics.advanceWidth(unmarked(words.slice(from, to).join(" ")))
        // Where a line as wide as the room ends: before the first word that would not fit on it.
        let wrapped = 1
        while (wrapped < words.length && widthOf(0, wrapped + 1) <= lineRoom)
            ++wrapped
        if (wrapped >= words.length || !insideName(wrapped))
            return false
        let best = -1, bestWidest = Infinity
        for (let at = 1; at < words.length - 1; ++at) {
            const widest = Math.max(widthOf(0, at), widthOf(at, words.length))
            if (!insideName(at) && widest <= width && widest < bestWidest) {
                best = at
                bestWidest = widest
            }
        }
        if (best < 0)
            return false
        brokenAfter = words.slice(0, best).join(" ").length + 1
        return true
    }

    // Each paragraph of a text of several, as a list's caption ("…提交了一项 / 提案") or a banner's ("…with an escort
    // of / 50 Troops."), evens its lines as a caption of one does, where it takes two and its second would stand
    // alone: it breaks where its two lines come out most even, after a pause near the middle where there is one, and
    // never inside a name or a word. Qt gives no line's width, so its wrapping is followed by measure: a line ends
    // at its last break that fits, a blank, or between two Chinese characters that no word joiner holds and no mark
    // keeps apart. A paragraph that comes out otherwise keeps Qt's lines.
    function evenParagraphs() {
        const paragraphs = text.split("\n")
        // Most texts of several lines take one line for each, and are left without measuring.
        if (lineCount <= paragraphs.length || /[\u0590-\u08FF\u202B\u202E]/.test(text))
            return
        const lineWidth = piece => metrics.advanceWidth(unmarked(piece).trim())
        const breaks = []
        let offset = 0
        for (const paragraph of paragraphs) {
            const start = offset
            offset += paragraph.length + 1
            const whole = lineWidth(paragraph)
            if (whole <= width || whole > 2 * width)
                continue
            // Its second line is at least what the first leaves over, so one that leaves more than a lone line holds
            // is left without finding its breaks.
            const lastWord = paragraph.split(" ").pop()
            const lastWordWidth = lineWidth(lastWord)
            if (whole - width > Math.max(loneShare * width, lastWordWidth + 1))
                continue
            const all = Patterns.lineStarts(paragraph)
            // The first line ends at the last start that fits, which a halving finds.
            let fitting = 0, over = all.length
            while (fitting < over) {
                const middle = (fitting + over) >> 1
                if (lineWidth(paragraph.slice(0, all[middle])) <= width)
                    fitting = middle + 1
                else
                    over = middle
            }
            if (fitting === 0)
                continue
            const wrapped = all[fitting - 1]
            const second = lineWidth(paragraph.slice(wrapped))
            // Alone is a short line, or one that holds only the last word of a script that parts its words by blanks,
            // but not a figure that the window holds, as a time that stands under its label ("Time to Arrival: /
            // Hours: 18 + Minutes: 13").
            const onlyLastWord = !/\d/.test(lastWord) && !Patterns.unspaced.test(lastWord)
                                 && second <= lastWordWidth + 1
            if (second > width || second > loneShare * width && !onlyLastWord)
                continue
            const starts = all.slice(0, fitting)
            const isCapital = word => word !== "" && word[0] !== word[0].toLowerCase()
            const wordBefore = at => paragraph.slice(0, at - 1).split(" ").pop()
            const insideName = at => paragraph[at - 1] === " " && isCapital(paragraph.slice(at).split(" ")[0])
                                     && isCapital(wordBefore(at))
            // Nor after a figure, which the window may not have held to its unit ("$0.000112 million").
            const afterFigure = at => paragraph[at - 1] === " " && /\d/.test(wordBefore(at))
            let best = -1, bestWidest = Infinity, bestPause = -1, pauseOff = pauseReach * whole
            for (const at of starts) {
                const first = lineWidth(paragraph.slice(0, at)), rest = lineWidth(paragraph.slice(at))
                if (rest > width || insideName(at) || afterFigure(at))
                    continue
                const widest = Math.max(first, rest)
                if (widest < bestWidest) {
                    best = at
                    bestWidest = widest
                }
                const last = paragraph.slice(0, at).trim().slice(-1)
                if ((pauses.includes(last) || stops.includes(last) && paragraph[at - 1] === " ")
                        && Math.abs(first - whole / 2) <= pauseOff) {
                    bestPause = at
                    pauseOff = Math.abs(first - whole / 2)
                }
            }
            const chosen = bestPause >= 0 ? bestPause : best
            if (chosen > 0 && chosen !== wrapped)
                breaks.push(start + chosen)
        }
        if (breaks.length === 0)
            return
        const lines = lineCount
        paragraphBreaks = breaks
        if (lineCount !== lines)
            paragraphBreaks = undefined
    }
    // The places where its paragraphs were broken, or nothing: no caption holds an array until it needs one.
    property var paragraphBreaks
    function brokenAt(whole, at) {
        return whole.slice(0, at).replace(/ $/, "") + "\n" + whole.slice(at)
    }

    readonly property string loosenedText: loosened === 0 ? kept : loosen(loosened)
    text: brokenAfter >= 0 ? brokenAt(loosenedText, brokenAfter)
        : !paragraphBreaks ? loosenedText
        : paragraphBreaks.reduceRight((broken, at) => brokenAt(broken, at), loosenedText)
    onWidthChanged: Qt.callLater(fit)
    onKeptChanged: Qt.callLater(fit)
    onFontChanged: Qt.callLater(fit)
    color: Theme.inkFor(of.color, voiced ? Theme.dim : ordinaryColor)
    font.italic: voiced
    font.pixelSize: voiced ? Theme.smallText : Theme.bodyText
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    font.underline: activeFocus

    activeFocusOnTab: Host.readerOn || activeFocus
    Reader.role: Accessible.StaticText
    Reader.name: spokenText
}
