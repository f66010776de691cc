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
    readonly property int pictureSize: 36

    content: [
        Line {
            spacing: 8

            Picture { of: card.icon; size: card.pictureSize }
            // The buttons stand beside the name, or under it where the name's longest word, or the tags' line, would
            // not fit beside them: a name is never broken inside a word, and a label stays on one line with its
            // figure ("Price $100").
            Box {
                id: nameAndButtons

                readonly property real widestWord: Math.max(0, ...card.name.text.split(/\s/).map(
                                                                word => nameMetrics.advanceWidth(word)))
                readonly property real tagLine: {
                    let width = 0
                    for (let index = 0; index < tags.children.length; ++index) {
                        const tag = tags.children[index]
                        if (tag.visible)
                            width += (width > 0 ? tags.spacing : 0) + tag.oneLineWidth
                    }
                    return width
                }

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // Measured from the card, which the list sizes, so that the choice never moves the width it reads.
                readonly property real room: card.width - 2 * card.padding - pictureSize - 2 * spacing
                horizontal: Math.max(widestWord, tagLine) + buttons.implicitWidth <= room
                mirrored: LayoutMirroring.enabled
                spacing: 8

                Section {
                    Layout.preferredWidth: 1
                    spacing: 0

                    // At the one size of a card's title, as the economy's and the world missions' are.
                    Heading { id: name; of: card.name }
                    Flow { id: tags; Layout.fillWidth: true; Layout.preferredWidth: 1; spacing: 6 }
                }
                Line { id: buttons; spacing: 6; Layout.fillWidth: false }
                FontMetrics { id: nameMetrics; font: name.font }
            }
        },
        Section { id: details }
    ]
}
