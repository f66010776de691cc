import QtQuick
import Taldris

// A value under its name. The figures of one Line share its width equally.
Section {
    id: figure

    required property QtObject name

    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop
    spacing: 0

    Note { of: figure.name }
    Caption { of: figure.of }
}
