import QtQuick
import Taldris

// A resource or a unit: its icon, its name over a few short figures, and its buttons; then whatever else it shows.
Card {
    id: card

    default property alias details: details.data
    required property QtObject icon
    required property QtObject name
    property alias tags: tags.data
    property alias buttons: buttons.data

    content: [
        Line {
            spacing: 8

            Picture { of: card.icon; size: 36 }
            Section {
                Layout.preferredWidth: 1
                spacing: 0

                Heading { of: card.name; font.pixelSize: card.width < 360 ? Theme.bodyText : Theme.headingText }
                Flow { id: tags; Layout.fillWidth: true; Layout.preferredWidth: 1; spacing: 6 }
            }
            Line { id: buttons; spacing: 6; Layout.fillWidth: false }
        },
        Section { id: details }
    ]
}
