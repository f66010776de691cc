import QtQuick
import Taldris

// A line in the game's voice, such as "A World at Stake". It names nothing on the screen, so it is drawn quieter than
// any title or caption, and never in their place: small, dim, and italic in a script that has italics.
Caption {
    font.italic: Host.italics
    font.pixelSize: Theme.smallText
    ordinaryColor: Theme.dim
}
