#!/usr/bin/env python3
"""Renders the sprites that assets/pictures/*.tsv describe."""

from functools import partial

import media
from artwork import BOX, Artwork, png

ICON_PIXELS = 144


def describe(artwork, picture, tint, badge):
    return png(artwork.badged(artwork.icon(picture, tint), badge), (BOX, BOX), (ICON_PIXELS, ICON_PIXELS))


def build(sources, built):
    sprites = media.read_manifests(
        sources / "pictures", ("picture", "colour", "badge"), partial(describe, Artwork(sources))
    )
    media.publish(sprites, built / "Sprites/drawable-xxxhdpi", ".png")


if __name__ == "__main__":
    media.main(build, __doc__)
