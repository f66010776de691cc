import QtQuick
import Taldris
import "patterns.js" as Patterns

// A Label of "Label: value" lines, drawn as a grid: each label small and dim in a column of its own, its value beside
// it. A line without a label spans the grid, and a blank line parts two groups. The text is only split, never reworded,
// and the reader speaks it whole.
Item {
    id: facts

    required property QtObject of
    // The size of the values; a label is always smaller.
    property int pixelSize: Theme.bodyText
    property bool bold: false
    property color ordinaryColor: Theme.ink
    // The labels' column is as wide as its widest label, but no wider than this share of the grid, unless one of
    // its words is wider: a word is never broken, up to the larger share.
    property real labelShare: 0.42
    readonly property real widestWordShare: 0.6

    // A layout that shows the text otherwise at times turns the grid off, which then costs nothing.
    property bool shown: true

    // A card whose text ends in a name without a label, as the country of a player's flag, draws that name apart,
    // in its own place on the card (`lastName`), rather than as a bare value in the grid.
    property bool nameApart: false
    // A card whose grid holds a sentence of news over a labelled line, as an alliance's election over its description,
    // sets that sentence apart as a notice, with a gap under it, so that it does not read as a row without a label.
    property bool noticesApart: false
    function isNotice(index) {
        return noticesApart && index > 0 && index + 1 < lines.length && lines[index].label === ""
            && lines[index].value !== "" && lines[index - 1].label === "" && lines[index - 1].value === ""
            && lines[index + 1].label !== ""
    }
    // The text to split: the label's own, or the part of it that the card does not draw otherwise.
    property string source: of.text
    readonly property var allLines: shown ? Host.facts(source, of.values || []) : []
    readonly property bool endsInName: nameApart && allLines.length > 1 && allLines[allLines.length - 1].label === ""
    // A card whose text starts with its name, as an achievement's, draws that line apart as its title (`title`).
    property bool titleApart: false
    readonly property bool startsWithTitle: titleApart && allLines.length > 1 && allLines[0].label === ""
    readonly property var lines: allLines.slice(startsWithTitle ? 1 : 0, endsInName ? -1 : allLines.length)
    readonly property string lastName: endsInName ? allLines[allLines.length - 1].value : ""
    readonly property string title: startsWithTitle ? allLines[0].value : ""
    // A date and the time of its day that the values' column cannot hold on one line, but the whole grid can, stand
    // under their label, across the grid, rather than break before the time; and so does a value whose label would
    // take more than two lines of its column ("Every member / will receive your / offer"), its label then across the
    // grid too. Each line finds it by a binding on the grid's widths, which follow from the labels alone and never
    // from how the lines stand, so that it holds in the frame in which the widths arrive: found in a call put off
    // until after that frame, it left the frame drawn with the label in three lines beside its value, or not, as the
    // events fell.
    function standsOver(line) {
        void labelMetrics.font
        void valueMetrics.font
        if (line.label === "" || line.value === "" || width <= 0)
            return false
        // Only a grid whose widest label is wider than the column has a label that wraps at all.
        if (widestLabel > labelWidth && labelMetrics.advanceWidth(line.label) > labelWidth
                && labelLines(line.label, labelWidth) > 2)
            return labelLines(line.label, width) <= 2
        if (!Patterns.datedValue.test(line.value))
            return false
        const widest = Math.max(...line.value.split(/[ \n]/).map(piece => valueMetrics.advanceWidth(piece)))
        return widest > width - labelWidth - Theme.gap && widest <= width
    }
    // How many lines a label takes in a column this wide, as it wraps between its words, or between the characters of
    // a Chinese one.
    function labelLines(label, room) {
        let count = 1, line = 0
        const blank = labelMetrics.advanceWidth(" ")
        for (const word of label.split(" ")) {
            const wide = labelMetrics.advanceWidth(word)
            if (line > 0 && line + blank + wide <= room) {
                line += blank + wide
                continue
            }
            count += line > 0 ? 1 : 0
            count += Math.max(0, Math.ceil(wide / Math.max(1, room)) - 1)
            line = wide > room ? wide % room : wide
        }
        return count
    }
    // The one-line width of the widest label, as the labels lay themselves out.
    readonly property real widestLabel: {
        let widest = 0
        for (let index = 0; index < grid.children.length; ++index)
            widest = Math.max(widest, grid.children[index].labelWidth ?? 0)
        return Math.ceil(widest)
    }
    // Chinese and Thai break between their characters or words, so a run of them is no word: a long Chinese label
    // ("发送消息致以下联盟的全体成员") wraps in its column rather than take the room of its value.
    // Measured again when a face loads or changes, which a call on the metrics does not follow by itself.
    readonly property real widestWord: {
        void labelMetrics.font
        let widest = 0
        for (const line of lines) {
            for (const word of line.label.split(Patterns.labelWordBreaks))
                widest = Math.max(widest, labelMetrics.advanceWidth(word))
        }
        return Math.ceil(widest)
    }
    // The widest word of a value, as an address, which the values' column keeps room for where the labels can
    // wrap between their words instead. A value that the window holds together may break, so its words count, and a
    // Chinese or Thai one, which breaks between its characters or words, is no word: counted whole, the description
    // of a Chinese alliance left its labels no room beside their values at all.
    readonly property real widestValueWord: {
        void valueMetrics.font
        let widest = 0
        for (const line of lines) {
            if (line.label === "")
                continue
            for (const word of line.value.split(Patterns.valueWordBreaks))
                widest = Math.max(widest, valueMetrics.advanceWidth(word))
        }
        return Math.ceil(widest)
    }
    // The one-line width of the widest labelled value, which a grid that sets its own column may leave room for.
    readonly property real widestValue: {
        void valueMetrics.font
        let widest = 0
        for (const line of lines) {
            if (line.label !== "")
                widest = Math.max(widest, valueMetrics.advanceWidth(line.value))
        }
        return Math.ceil(widest)
    }
    // Grids that stand below each other align where they share this, as `sharedLabelWidth` gives it for all of them.
    property real labelWidth: sharedLabelWidth([facts])
    // The labels' column of grids that share it, as wide as the one grid of all their lines would take: the widest
    // word of any of their labels stays whole.
    function sharedLabelWidth(grids) {
        const widest = measure => Math.max(...grids.map(grid => grid[measure]))
        const word = widest("widestWord")
        return Math.min(Math.max(width * labelShare, Math.min(word, width * widestWordShare)), widest("widestLabel"),
                        Math.max(word, width - Theme.gap - widest("widestValueWord")))
    }
    readonly property color valueColor: Theme.inkFor(of.color, ordinaryColor)

    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight
    visible: of.active && lines.length > 0

    activeFocusOnTab: Host.readerOn || activeFocus
    Reader.role: Accessible.StaticText
    Reader.name: of.spoken

    FontMetrics {
        id: valueMetrics
        font { family: Host.fontFamily; pixelSize: facts.pixelSize; bold: facts.bold }
    }
    FontMetrics { id: labelMetrics; font { family: Host.fontFamily; pixelSize: Theme.smallText } }

    Section {
        id: grid

        width: parent.width
        spacing: 3

        Repeater {
            model: facts.lines

            Line {
                id: fact

                required property var modelData
                required property int index
                readonly property bool isGap: modelData.label === "" && modelData.value === ""
                readonly property bool hasValue: modelData.value !== "" || isGap
                // Its own label's, whether or not the grid is shown: a grid that is hidden keeps its columns.
                readonly property real labelWidth: modelData.label !== "" ? label.implicitWidth : 0
                // Its label over its value, each across the grid.
                readonly property bool over: facts.standsOver(modelData)
                readonly property bool beside: hasValue && !over
                // A label over its value stands a whole gap apart from the row above it, and its value close under
                // it, so that it reads with its own value rather than as a second line of the label above ("Language
                // / Date"): half a gap still read as one row's pitch.
                readonly property int overGap: over && index > 0 ? Theme.gap : 0

                horizontal: !over
                spacing: over ? 0 : Theme.gap
                onBesideChanged: label.alignToValue()

                PlainText {
                    id: label
                    visible: fact.modelData.label !== ""
                    text: fact.modelData.label
                    Layout.preferredWidth: fact.over ? facts.width : facts.labelWidth
                    Layout.alignment: Qt.AlignTop
                    // On the baseline of the value's first line, wherever the face sets the two sizes in their lines:
                    // one that keeps far more room than its letters need, as the Arabic one, moves each by its own.
                    // Set once both are laid out, since the label's baseline moves with its padding. It reads the
                    // label's ascent itself: a call that comes after the grid is gone finds no functions on it.
                    function alignToValue() {
                        topPadding = fact.beside ? Math.round(value.baselineOffset + value.sag - label.baselineOffset
                                                               + label.topPadding - label.sag) : fact.overGap
                    }
                    topPadding: fact.beside ? Math.max(0, Math.round(valueMetrics.ascent - label.metrics.ascent))
                                            : fact.overGap
                    onTextChanged: Qt.callLater(alignToValue)
                    onFontChanged: Qt.callLater(alignToValue)
                    font.pixelSize: Theme.smallText
                    color: Theme.dim
                }
                // Between two groups, an empty line of a small size.
                PlainText {
                    id: value

                    // A value that the window holds together, as "Supreme Leader", may still break where it is wider
                    // than its column, which would otherwise break it inside a word. It gives up as little as it
                    // must: a time first at the " + " between its hours and its minutes, "Hours: 719 / + Minutes: 59",
                    // so that no figure stands apart from its label, a date before the time of its day, which keeps
                    // its "PM", and only then between any of its words.
                    readonly property string held: fact.modelData.value
                    readonly property string heldAtTimeJoin: held.replace(/\u00A0\+/g, " +")
                    readonly property string heldAtDate: held.replace(/(\d[\/.-]\d{1,4})\u00A0(?=\d{1,2}:\d\d)/g, "$1 ")
                    function fits(text) {
                        return text.split(/[ \n]/).every(piece => metrics.advanceWidth(piece) <= width)
                    }

                    // Until the grid gives it its width, a value stands whole: measured against no width, every
                    // piece would fail, and the value be laid out once more for nothing.
                    text: width <= 0 || fits(held) ? held : fits(heldAtTimeJoin) ? heldAtTimeJoin
                        : fits(heldAtDate) ? heldAtDate : held.replace(/\u00A0/g, " ")
                    visible: fact.hasValue
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    // The row after a label and its value across the grid stands as far apart from them.
                    bottomPadding: facts.isNotice(fact.index) || fact.over && fact.index + 1 < facts.lines.length
                                   ? Theme.gap : 0
                    font.pixelSize: fact.isGap ? Theme.smallText / 2 : facts.pixelSize
                    font.bold: facts.bold
                    color: facts.valueColor
                    onBaselineOffsetChanged: Qt.callLater(label.alignToValue)
                    onSagChanged: Qt.callLater(label.alignToValue)
                }
            }
        }
    }
}
