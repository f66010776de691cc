Caption {
    font.pixelSize: Theme.titleText
    font.bold: true
}
