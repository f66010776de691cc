import QtQuick
import Taldris

Cover {
    of: screen.sharePanel

    Title { of: screen.shareTitle; centered: true }
    Sheet { of: screen.sharePicture; Layout.preferredHeight: Window.height / 3 }
    Caption { of: screen.shareText }
    Note { of: screen.shareLink }
    // The cover stands outside the game's page, which alone is mirrored for a language written right to left.
    Line {
        mirrored: false
        ActionButton { of: screen.shareCopy }
        ActionButton { of: screen.shareSave }
        ActionButton { of: screen.shareClose; tone: "plain" }
    }
}
