import QtQuick
import Taldris

Cover {
    of: screen.videoPanel

    Picture { sprite: "ui_play"; size: 96; Layout.alignment: Qt.AlignHCenter }
    Title { of: screen.videoTitle; centered: true }
    Caption { of: screen.videoCountdown; centered: true }
    ProgressBar { of: screen.videoProgress }
    ActionButton { of: screen.videoClose; tone: "plain" }
}
