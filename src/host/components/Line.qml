import QtQuick
import QtQuick.Layouts

// Items side by side. With `of` it is a Panel, and takes no room while that is hidden.
RowLayout {
    property QtObject of: null

    Layout.fillWidth: true
    visible: !of || of.active
    spacing: Theme.gap
}
