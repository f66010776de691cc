import QtQuick
import QtQuick.Layouts

// A value under its name. The figures of one Line share its width equally.
ColumnLayout {
    id: figure

    required property QtObject name
    required property QtObject of

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop
    visible: of.active
    spacing: 0

    Note { of: figure.name }
    Caption { of: figure.of }
}
