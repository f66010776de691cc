import QtQuick
import Taldris

// An InputField with its hint. It grows with a text that needs several lines.
Plate {
    id: field

    required property QtObject of

    Layout.fillWidth: true
    implicitWidth: 72
    implicitHeight: Math.max(Theme.touch, input.contentHeight + 2 * Theme.gap)
    visible: of.active
    radius: 10
    color: Theme.ground
    border.color: input.activeFocus ? Theme.accent : Theme.line

    PlainText {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
        visible: input.text === "" && !input.inputMethodComposing
        text: field.of.hint
        color: Theme.dim
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
    }

    TextInput {
        id: input

        readonly property string spokenText: field.of.spoken
        readonly property bool isPassword: field.of.content === "password"

        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
        clip: true
        wrapMode: TextInput.Wrap
        text: field.of.text
        maximumLength: field.of.characterLimit
        echoMode: isPassword ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.of.content === "number" ? Qt.ImhDigitsOnly
                        : field.of.content === "email" ? Qt.ImhEmailCharactersOnly : Qt.ImhNoPredictiveText
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        selectionColor: Theme.accent
        selectedTextColor: Theme.ground
        selectByMouse: true
        font.family: Host.fontFamily
        font.pixelSize: Theme.bodyText

        activeFocusOnTab: true
        Reader.role: Accessible.EditableText
        Reader.name: spokenText
        Reader.passwordEdit: isPassword
        onTextEdited: field.of.edit(text)
        onAccepted: field.of.submit()
    }
}
