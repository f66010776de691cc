import QtQuick

// A Panel that lies over the game as a card, and keeps the pointer from it.
Rectangle {
    default property alias content: card.content
    required property QtObject of

    visible: of.active
    color: Qt.alpha(Theme.bezel, 0.85)

    data: [
        MouseArea { anchors.fill: parent; hoverEnabled: true },
        Card {
            id: card
            anchors.centerIn: parent
            width: Math.min(parent.width, Theme.widestPage) - 2 * Theme.margin
            padding: Theme.margin
            spacing: Theme.gap
        }
    ]
}
