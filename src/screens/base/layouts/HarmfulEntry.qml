import QtQuick
import Taldris

// An entry whose confirmation destroys.
Entry {
    confirmTone: "harmful"
}
