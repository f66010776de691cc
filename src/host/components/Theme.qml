pragma Singleton
import QtQuick

QtObject {
    readonly property color ground: "#0e1726"
    readonly property color card: "#18243a"
    readonly property color line: "#26365a"
    readonly property color ink: "#eef2f8"
    readonly property color dim: "#9fb0c9"
    readonly property color accent: "#e8b44c"
    readonly property color gain: "#5fd38d"
    readonly property color loss: "#ff7a85"

    // What a colour means, one meaning each. The main action of a screen or a row is gold; an action that destroys,
    // leaves or attacks is brick; a won battle or a rise is green and a lost one or a fall is red, in text and badges
    // only, so that no button a player should press reads as a loss.
    readonly property color main: accent
    readonly property color harmful: "#a4462a"
    readonly property color victory: gain
    // `loss` above.
    // A setting or an option that is on or off, as a switch shows it: on in gold, off dim. Neither is a victory or a
    // loss, so a state never takes their colours.
    readonly property color on: accent
    readonly property color off: dim
    // The fill of a button that is neither: a choice among equals, a way out, a page.
    readonly property color plain: line
    readonly property color sky: "#27487c"
    readonly property color bezel: "#080d17"

    readonly property int margin: 16
    readonly property int padding: 12
    readonly property int gap: 10
    readonly property int radius: 12
    readonly property int touch: 44
    readonly property int widestPage: 640
    // A window shorter than this, as a small phone's, draws the large pictures above a screen's controls smaller, so
    // that the controls are in view when it opens.
    readonly property int shortWindow: 764

    readonly property int smallText: 13
    readonly property int bodyText: 15
    readonly property int headingText: 17
    readonly property int titleText: 20
    // A title that does not fit shrinks no further than this, and only then takes a second line.
    readonly property int titleFloor: 18
    // A title whose two lines are still too wide at the floor shrinks further, no further than this, rather than take
    // a third line; so does one too wide for its line over a dim line of figures, rather than take a second.
    readonly property int titleTwoLineFloor: 15
    // A face that keeps more of its line for the marks above and below its letters than the Latin one draws those
    // letters smaller at one size, and its titles looked smaller than the others. They are set larger by that share:
    // the Thai face's line is 1.511 em, the Latin one's 1.362.
    readonly property var titleScales: ({"Noto Sans Thai": 1.511 / 1.362})

    // The time that a change of screen takes. Short enough that the next screen is usable at once.
    readonly property int motion: 120

    // The ink of a state that the game colours green when it is on and red when it is off.
    function stateInk(color, ordinary) {
        if (color.hsvSaturation < 0.2)
            return ordinary
        return color.g > color.r ? on : off
    }

    // The game chooses its text colours for a light ground; this gives the one that means the same on ours.
    function inkFor(color, ordinary) {
        if (color.hsvSaturation < 0.2)
            return ordinary
        if (color.g > 2 * Math.max(color.r, color.b))
            return gain
        if (color.r > 2 * Math.max(color.g, color.b))
            return loss
        return Qt.hsla(color.hslHue, color.hslSaturation, Math.max(color.hslLightness, 0.68), 1)
    }
}
