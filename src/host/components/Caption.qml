import QtQuick
import Taldris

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
    // How far it is loosened: not at all, between labels and figures, or everywhere (loosening.h). Set after the
    // width or the text changes, since the width of a caption follows its text.
    property int loosened: 0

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
    // sets the padding itself turns this off. Where it breaks instead is measured by the host (evened_lines.h).
    property bool evensLines: true
    readonly property real loneShare: 0.25
    // The marks that hold words together or give their direction take no room on the line, but are measured.
    function unmarked(line) {
        return line.replace(/[\u200B-\u200F\u202A-\u202E\u2060\u2066-\u2069]/g, "")
    }
    property int brokenAfter: -1
    // A text reads best broken after a pause: the end of a sentence ("…your army. / Troops gained: 60,000."), or in
    // Chinese also a comma near the middle. It keeps that break only where it lays the caption out in two lines.
    function breakAtPause(whole) {
        const best = Host.pauseBreak(text, font, width, whole)
        if (best < 0)
            return false
        brokenAfter = best
        if (lineCount === 2)
            return true
        brokenAfter = -1
        return false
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
        if (second > loneShare * width && second > metrics.advanceWidth(" " + bare.trim().split(" ").pop()) + 1) {
            // Lines that do not stand alone are still not parted inside a name: "Darivmark launched / Ballistic
            // Missiles at Tehuala", not "…Ballistic / Missiles…".
            const outsideName = Host.nameBreak(text, font, width, width)
            if (outsideName >= 0)
                brokenAfter = outsideName
            return
        }
        if (breakAtPause(whole))
            return
        // Half the text, and room for the word that a Latin line would otherwise push to a third line, but never
        // less than its widest piece, which would then break inside a word.
        const room = Math.max(0, Math.floor(Math.min(width - whole / 2 - 2 * font.pixelSize,
                                                     width - Host.widestWhole(bare, font) - 1)))
        // Two capitalised words are a name, "United Nations", which an evened caption does not part.
        const besideName = Host.nameBreak(text, font, width, width - room)
        if (besideName >= 0) {
            brokenAfter = besideName
            return
        }
        setRoom(room)
        if (lineCount !== 2) {
            setRoom(0)
            // Half the text may not hold a piece that Qt keeps whole ("Sunniva（12）"), which would take a third line:
            // the most even break of the two lines, as a paragraph's, takes it instead.
            evenParagraphs()
        }
    }

    // Each paragraph of a text of several, as a list's caption ("…提交了一项 / 提案") or a banner's ("…with an escort
    // of / 50 Troops."), evens its lines as a caption of one does, where it takes two and its second would stand
    // alone. A paragraph that comes out otherwise keeps Qt's lines.
    function evenParagraphs() {
        // Most texts of several lines take one line for each, and are left without measuring.
        if (lineCount <= text.split("\n").length)
            return
        const breaks = Host.paragraphBreaks(text, font, width)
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
    font.italic: voiced && Host.italics
    font.pixelSize: voiced ? Theme.smallText : Theme.bodyText
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    font.underline: activeFocus

    activeFocusOnTab: Host.readerOn || activeFocus
    Reader.role: Accessible.StaticText
    Reader.name: spokenText
}
