import QtQuick

// Figures side by side. The reader's sentences are too long for that, and stand below each other.
Line {
    horizontal: !Host.readerOn
    spacing: 4
}
