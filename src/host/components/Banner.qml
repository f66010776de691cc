import QtQuick

// The card at the top of a screen that carries its large picture or animation.
Card {
    padding: Theme.margin
    spacing: Theme.gap
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.sky }
        GradientStop { position: 1; color: Theme.card }
    }
}
