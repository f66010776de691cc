import QtQuick
import Taldris

Scroller {
    id: start

    readonly property bool isShort: Window.height < Theme.shortWindow
    // The logo and the game's name, smaller in a short window, where a face with tall lines, as the Arabic one,
    // would otherwise push the version line under the bar below the game.
    readonly property int logoSize: isShort ? 64 : 168
    readonly property int nameSize: isShort ? 32 : 40

    // A short window gives the page half the margin above it, so that a face with tall lines, as the Chinese ones,
    // keeps the version line in the window rather than scrolling by a few pixels.
    anchors { fill: parent; topMargin: isShort ? Theme.margin / 2 : Theme.margin }
    centered: true

    Banner {
        Line {
            spacing: 6

            IconButton { of: screen.AudioDescription; sprite: "ui_reader" }
            Item { Layout.fillWidth: true }
            IconButton { of: screen.Information; sprite: "ui_info" }
            IconButton { of: screen.ExtraOptions; sprite: "ui_options" }
        }
        Picture { sprite: "ui_logo"; size: start.logoSize; Layout.alignment: Qt.AlignHCenter }
        Section {
            spacing: 0

            Title { of: screen.title; centered: true; font.pixelSize: start.nameSize }
            // The game's motto, under its name.
            Caption { of: screen.subTitle; centered: true; voiced: false; font.pixelSize: Theme.headingText; ordinaryColor: Theme.accent }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            visible: !start.isShort
            topPadding: 4
            bottomPadding: 8
            spacing: 20

            Picture { sprite: "ui_factories"; size: 28; opacity: 0.7 }
            Picture { sprite: "ui_diplomacy"; size: 28; opacity: 0.7 }
            Picture { sprite: "ui_war_room"; size: 28; opacity: 0.7 }
            Picture { sprite: "ui_spy_center"; size: 28; opacity: 0.7 }
            Picture { sprite: "ui_united_nations"; size: 28; opacity: 0.7 }
        }
    }
    // Keeps its room while the player loads, so that nothing jumps.
    Section {
        Layout.minimumHeight: 56

        ActionButton { of: screen.play_button; implicitHeight: 56 }
        ActionButton { of: screen.join_button; implicitHeight: 56 }
    }
    Line {
        StartTile { of: screen.load_account_button; sprite: "ui_account" }
        StartTile { of: screen.languageButton; sprite: "ui_language" }
    }
    Line {
        StartTile { of: screen.settingsButton; sprite: "ui_settings" }
        StartTile { of: screen.creditsButton; sprite: "ui_device" }
    }
    Line {
        of: screen.BottomPanelGO
        spacing: 3
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        IconButton { of: screen.Facebook; sprite: "ui_like" }
        IconButton { of: screen.Instegram; sprite: "ui_screenshot" }
        IconButton { of: screen.Twitter; sprite: "ui_bird" }
        IconButton { of: screen.YouTube; sprite: "ui_play" }
        IconButton { of: screen.TikTok; sprite: "ui_music" }
        IconButton { of: screen.Discord; sprite: "ui_chat" }
        IconButton { of: screen.Portal; sprite: "ui_logo" }
    }
    Note { of: screen.versionTxt; centered: true }
}
