import QtQuick
import Taldris

Page {
    id: home

    // A short window has a smaller emblem and closer tiles, so that every tile stands above the menu button, also in
    // a script whose lines are taller than Latin ones.
    readonly property bool isShort: height < 700
    readonly property int shortPadding: 9

    // A figure's name, small and dim, over its prominent value. A right-to-left language writes the two on one line,
    // "name: value", which the tile sets apart, so that every tile has the same shape and fits.
    component Tile: Card {
        id: tile

        property alias sprite: icon.sprite
        property alias figure: figure.of
        readonly property string whole: figure.of.text
        readonly property var facts: Host.rightToLeft ? Host.facts(whole) : []
        readonly property var lines: whole.match(/^([^\r\n]+)\r?\n([\s\S]+)$/)
        readonly property var parts: facts.length === 1 && facts[0].label !== "" ? [facts[0].label, facts[0].value]
                                     : !Host.rightToLeft && lines ? [lines[1], lines[2]] : []
        readonly property bool isSplit: parts.length === 2

        Layout.preferredWidth: 1
        Layout.fillHeight: true
        padding: home.isShort ? home.shortPadding : Theme.padding

        Line {
            Picture { id: icon; size: 30; Layout.alignment: Qt.AlignTop }
            Caption { id: figure; trimmed: true; font.pixelSize: 16; visible: !tile.isSplit && of.active && text !== "" }
            Section {
                visible: tile.isSplit && figure.of.active
                spacing: 2

                PlainText {
                    readonly property QtObject of: figure.of

                    Layout.fillWidth: true
                    text: tile.isSplit ? tile.parts[0] : ""
                    font.pixelSize: Theme.smallText
                    color: Theme.dim
                }
                PlainText {
                    Layout.fillWidth: true
                    text: tile.isSplit ? tile.parts[1] : ""
                    font.pixelSize: 16
                    color: Theme.inkFor(figure.of.color, Theme.ink)
                }
            }
        }
    }

    title: screen.mCountry
    sprite: "ui_logo"
    buttons: IconButton { of: screen.mLeaderImage; sprite: "ui_menu" }
    footer: ActionButton { of: screen.menuButton; implicitHeight: 52 }

    Banner {
        Picture { sprite: "ui_logo"; size: home.isShort ? 56 : 112; Layout.alignment: Qt.AlignHCenter }
        Heading { of: screen.turnTime; centered: true }
    }
    // Money has the longest figure, and a row of its own.
    Tile { sprite: "ui_money"; figure: screen.mMoney }
    Line {
        Tile { sprite: "ui_turns"; figure: screen.mTurn }
        Tile { sprite: "ui_land"; figure: screen.mLand }
    }
    Line {
        Tile { sprite: "ui_civilians"; figure: screen.mCivilian }
        Tile { sprite: "ui_factories"; figure: screen.mFactories }
    }
    Line {
        Tile { sprite: "ui_resources"; figure: screen.mResources }
        Tile { sprite: "ui_rebels"; figure: screen.mRebels }
    }

    // Lies over the page without taking the pointer from it.
    readonly property Item splash: Rectangle {
        parent: home
        anchors.fill: parent
        z: 1
        visible: screen.Splash.active
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sky }
            GradientStop { position: 1; color: Theme.ground }
        }

        Picture { of: screen.Splash; size: 168; anchors.centerIn: parent }
    }
}
