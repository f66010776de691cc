import QtQuick
import Taldris

// A value under its name. With the reader on, the value is a sentence that names itself.
Section {
    id: figure

    required property QtObject name
    property int pixelSize: Theme.bodyText

    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop
    spacing: 0

    Note { of: figure.name; visible: of.active && text !== "" && !Host.readerOn }
    Caption { of: figure.of; trimmed: true; font.pixelSize: figure.pixelSize }
}
