// A small, dim Label.
Caption {
    font.pixelSize: Theme.smallText
    ordinaryColor: Theme.dim
}
