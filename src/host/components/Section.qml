import QtQuick
import QtQuick.Layouts

// A column. With `of` it is a Panel, and takes no room while that is hidden.
ColumnLayout {
    property QtObject of: null

    Layout.fillWidth: true
    visible: !of || of.active
    spacing: Theme.gap
}
