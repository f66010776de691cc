import QtQuick
import Taldris

// Figures side by side. The reader's sentences are too long for that, and stand below each other. The names side by
// side take the height of the tallest, so that their values stand on one line where a name wraps, as Arabic's
// "الأراضي المستخدمة" does beside names of one line.
Line {
    horizontal: !Host.readerOn
    spacing: 4
    readonly property real tallestName: horizontal ? Math.max(0, ...Array.from(children).map(child => child.nameHeight || 0)) : 0
}
