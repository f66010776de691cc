import QtQuick
import Taldris

// A question whose yes destroys, leaves or starts over.
YesNo {
    yesTone: "harmful"
}
