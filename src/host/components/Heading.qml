Caption {
    font.pixelSize: Theme.headingText
    font.bold: true
}
