import QtQuick
import Taldris
import "patterns.js" as Patterns

// A whole screen: a header with the icon, the title and round buttons, over a scrolling column and a fixed footer.
Item {
    id: page

    default property alias content: scroller.content
    required property QtObject title
    // The header's picture: an Image widget, or a sprite's name.
    property alias icon: picture.of
    property string sprite: icon ? icon.sprite : ""
    property alias buttons: buttons.data
    property alias footer: footer.data
    property alias scroll: scroller.scroll

    // Bound rather than anchored: anchors take hold only once the page is complete, after everything in it, and each
    // text in it would be laid out first without its width and then again with it.
    width: parent.width
    height: parent.height
    // Each time it is shown it rises a little into place. It takes input from its first frame. It rises by whole
    // pixels, so that nothing is resampled on the way. It does not fade in: a page drawn at part opacity sends every
    // letter and picture through the software renderer's slow path, and a veil thinning over it blends every pixel
    // of the window, which cost a tenth of a screen's first frame.
    readonly property bool moving: entrance.running
    function finishMotion() { entrance.complete() }
    property real lift: 0
    transform: Translate { y: Math.round(page.lift) }
    onVisibleChanged: if (visible) entrance.restart()
    Component.onCompleted: entrance.restart()

    NumberAnimation {
        id: entrance
        target: page
        property: "lift"
        from: Theme.gap
        to: 0
        duration: Theme.motion
        easing.type: Easing.OutCubic
    }
    // The keys scroll wherever the focus is, since a page of text has no control to hold it.
    Keys.forwardTo: [scroller]

    Section {
        id: header
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors { top: parent.top; topMargin: Theme.padding }
        spacing: 0

        Line {
            Picture { id: picture; sprite: page.sprite; size: 32 }
            // A title of several lines is the screen's name over its figures, which stand on one dim line below it.
            Section {
                id: heading
                readonly property var lines: page.title.text.replace(/^([\u202D\u202E]?) +/gm, "$1").trim().split(/\r?\n/)
                readonly property var parts: nameAndFigure(lines[0])
                // In a right-to-left language each line is already in the order it is drawn, so the figures run leftwards.
                readonly property var figures: [parts[1]].concat(lines.slice(1)).filter(line => line !== "")
                // Each figure is held whole, so that the line breaks between them where it can. A separator never
                // ends or starts a line: where the figures do not fit on one, each takes its own.
                readonly property var held: (Host.rightToLeft ? figures.slice().reverse() : figures)
                                            .map(figure => figure.replace(/ /g, "\u00A0"))
                readonly property string oneLine: held.join(" \u00B7 ")
                // Figures too wide for one line beside the header's controls stand under the whole header instead,
                // from the title's edge to the page's, so that the header keeps to the title's lines and one more.
                // Until the header has its width they stand beside, rather than be made below for nothing.
                readonly property bool figuresBeside: header.width <= 0
                    || figureMetrics.advanceWidth(oneLine) <= header.width - picture.implicitWidth - buttons.implicitWidth - 2 * Theme.gap

                // The name and the figure of a title's first line, or the line and nothing where it has no figure. In a
                // line whose figure comes first, as in "12 - Alliances", the name is what follows it. The direction mark
                // that a right-to-left line starts with stays with both.
                function nameAndFigure(line) {
                    const hasFigure = part => /[0-9\u0660-\u0669\u06F0-\u06F9]/.test(part)
                    const mark = line.match(/^[\u202A-\u202E\u2066-\u2069]*/)[0]
                    const bare = line.slice(mark.length)
                    for (const parting of Patterns.titlePartings) {
                        let figureLast = null, figureFirst = null
                        parting.lastIndex = 0
                        for (let found = parting.exec(bare); found; found = parting.exec(bare)) {
                            const before = bare.slice(0, found.index).trim(), after = bare.slice(parting.lastIndex).trim()
                            if (before !== "" && !hasFigure(before) && hasFigure(after))
                                figureLast = [before, after]
                            else if (figureFirst === null && hasFigure(before) && after !== "" && !hasFigure(after))
                                figureFirst = [after, before]
                        }
                        const parts = figureLast ?? figureFirst
                        if (parts)
                            return parts.map(part => mark + part)
                    }
                    return [line, ""]
                }

                spacing: 0

                Title {
                    id: name
                    of: page.title
                    visible: true
                    source: heading.parts[0]
                    overFigures: heading.oneLine !== ""
                }
                // Made only for a title that has figures, since most have none.
                Loader {
                    active: heading.figuresBeside && heading.oneLine !== ""
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: FigureLine { text: heading.oneLine }
                }
                FontMetrics { id: figureMetrics; font { family: Host.fontFamily; pixelSize: Theme.smallText } }
            }
            Line { id: buttons; spacing: 6; Layout.fillWidth: false }
        }
        // Made only for a header that needs it, since most have no figures or fit them beside the controls.
        Loader {
            Layout.fillWidth: true
            active: !heading.figuresBeside && heading.oneLine !== ""
            visible: active
            sourceComponent: Line {
                Item { implicitWidth: picture.implicitWidth; Layout.fillWidth: false }
                FigureLine {
                    readonly property real room: header.width - picture.implicitWidth - Theme.gap
                    text: metrics.advanceWidth(heading.oneLine) <= room ? heading.oneLine : heading.held.join("\n")
                }
            }
        }
    }

    // The dim line of a title's figures.
    component FigureLine: Caption {
        of: page.title
        ordinaryColor: Theme.dim
        font.pixelSize: Theme.smallText
        // The title above speaks for both.
        activeFocusOnTab: false
        Reader.ignored: true
    }

    Scroller {
        id: scroller
        width: parent.width
        anchors { top: header.bottom; bottom: footer.top; topMargin: Theme.padding }
        anchors.bottomMargin: footer.implicitHeight > 0 ? Theme.gap : 0
    }

    Section {
        id: footer
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: implicitHeight > 0 ? Theme.gap : 0
    }
}
