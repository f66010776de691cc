import QtQuick
import Taldris

// "No" refuses the request, so leaving it for later has a button of its own.
YesNo {
    corner: IconButton { of: screen.ExitIcon; sprite: "ui_close" }
}
