#!/usr/bin/env python3
"""Renders the sprites that assets/pictures/*.tsv describe."""

import media
from artwork import BOX, Artwork, png
from flags import CLOTH, Flags

ICON_PIXELS = (144, 144)
FLAG_PIXELS = (192, 144)
PORTRAIT_PIXELS = (192, 192)


def build(sources, built):
    artwork = Artwork(sources)
    flags = Flags(sources, artwork)

    def describe(picture, tint, badge):
        match picture.split():
            case ["flag", code]:
                return png(flags.cloth(code), CLOTH, FLAG_PIXELS)
            case ["portrait", code]:
                return png(flags.portrait(code), (BOX, BOX), PORTRAIT_PIXELS)
        return png(artwork.badged(artwork.icon(picture, tint), badge), (BOX, BOX), ICON_PIXELS)

    sprites = media.read_manifests(sources / "pictures", ("picture", "colour", "badge"), describe)
    media.publish(sprites, built / "Sprites/drawable-xxxhdpi", ".png")


if __name__ == "__main__":
    media.main(build, __doc__)
