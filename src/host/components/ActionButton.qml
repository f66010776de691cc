import QtQuick
import Taldris

// A Button with its caption. The buttons of one Line share its width equally.
Pressable {
    id: button

    // The colour role of what it does: "main", "plain" or "harmful" (Theme).
    property string tone: "main"
    // A compact button is only as wide as its caption needs.
    property bool compact: false
    // In the rows of a list, where two long captions share a narrow card.
    property bool small: false
    // Shows the Button's sprite, when it has one, before the caption.
    property bool withIcon: false
    // A caption whose lines are one answer, as "Yes" and what it does, rather than a name over its details: they stand
    // on one line, at one size, where the button is wide enough.
    property bool joined: false
    // A layout that draws the details beside the button, where they would crowd a narrow one, turns this off.
    property bool detailed: true
    // Its caption is a state, "On" or "Off", which the game colours as a win or a loss: it is drawn as a switch is.
    property bool showsState: false
    readonly property string details: joined ? "" : captionLines.slice(1).join(" ")
    readonly property color fill: ({main: Theme.main, plain: Theme.plain, harmful: Theme.harmful})[tone]

    // A caption of several lines is the button's name over its details, which run on below it in a smaller font.
    // Blanks at either end go, also behind the direction mark that a right-to-left line starts with.
    readonly property var captionLines: of.text.split(/\r?\n/).map(line => line.replace(/^([\u202D\u202E]?) +/, "$1").trim())
                                                         .filter(line => line !== "" && line !== "\u202E" && line !== "\u202D")
    readonly property color ink: !enabled ? Theme.dim : tone === "main" ? Theme.ground
                               : showsState ? Theme.stateInk(of.color, Theme.ink) : Theme.inkFor(of.color, Theme.ink)

    Layout.fillWidth: !compact
    implicitWidth: compact ? Math.max(72, Math.min(128, Math.max(label.implicitWidth, detail.implicitWidth) + 2 * Theme.padding)) : 72
    implicitHeight: Math.max(Theme.touch, caption.implicitHeight + Theme.padding)
    radius: 10
    color: enabled ? shaded(fill) : Theme.ground
    edge: enabled ? "transparent" : Theme.line

    // The icon and the details are made only for a button that shows them, since most show neither.
    Loader {
        id: icon
        readonly property int size: 20
        active: button.withIcon && button.of.sprite !== ""
        visible: active
        anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
        sourceComponent: Picture { sprite: button.of.sprite; size: icon.size }
    }
    Column {
        id: caption
        anchors.centerIn: parent
        // Centred whether or not there is an icon, so it keeps clear of the icon on both sides.
        width: parent.width - (button.small ? 6 : Theme.padding) - (icon.visible ? 2 * (icon.size + 6) : 0)

        PlainText {
            id: label

            // A caption's pieces that the window holds together, as its last two words ("Nein stimmen"), break
            // between their words where one is wider than the button, which would otherwise break it inside a word.
            // A compact button is as wide as its caption, which it holds.
            readonly property string held: button.joined ? button.captionLines.join(" \u00B7 ")
                                                         : button.captionLines.length > 0 ? button.captionLines[0] : ""
            function fits(text) {
                return text.split(/[ \n]/).every(piece => metrics.advanceWidth(piece) <= width)
            }

            width: parent.width
            // Until the button has its width, its caption stands whole, rather than be laid out once more for nothing.
            text: button.compact || !held.includes("\u00A0") || width <= 0 || fits(held) ? held
                                                                                        : held.replace(/\u00A0/g, " ")
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            font.pixelSize: button.small ? Theme.smallText : Theme.bodyText
            color: button.ink
        }
        Loader {
            id: detail
            width: parent.width
            active: button.detailed && button.details !== ""
            visible: active
            sourceComponent: PlainText {
                width: detail.width
                text: button.details
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.smallText
                color: button.ink
            }
        }
    }
}
