#!/usr/bin/env python3
"""Renders the sprite sheets that assets/animations/*.tsv describe, and the index that the game reads them by."""

from math import cos, sin, tau

import media
from artwork import BOX, Artwork, colour, placed, png

# Twelve small frames keep a sheet below 2 MB in memory.
COLUMNS, ROWS, FRAME_PIXELS = 4, 3, 192
MIDDLE = BOX / 2
STAGE_RADIUS = 244
FIGURE_SIZE = 300


# A motion draws one frame around the origin, from the figure and the time, which runs from 0 to 1 and then repeats.
# Whatever it paints with currentColor takes the figure's colour.
def moved(figure, x=0.0, y=0.0, turn=0.0, scale=1.0):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scale:.3f})">{figure}</g>'


def stroke(path, opacity, width=8):
    return (
        f'<path d="{path}" fill="none" stroke="currentColor" stroke-linecap="round" '
        f'stroke-width="{width}" opacity="{opacity:.2f}"/>'
    )


def staggered(time, count):
    """Each of several repeating things, with how far through its own cycle it is."""
    return [(index, (time + index * 0.382) % 1) for index in range(count)]


def fading(age):
    return sin(age * tau / 2)


def pulse(figure, time):
    rings = ""
    for age in (time / 2, time / 2 + 0.5):
        radius = 170 + 74 * age
        rings += stroke(f"M{-radius:.1f} 0a1 1 0 0 0 {2 * radius:.1f} 0a1 1 0 0 0 {-2 * radius:.1f} 0", fading(age) / 3)
    return rings + moved(figure, scale=1 + 0.04 * sin(time * tau))


def hover(figure, time):
    lift = sin(time * tau)
    shadow = f'<ellipse cy="186" rx="{92 - 14 * lift:.1f}" ry="12" fill="currentColor" opacity=".2"/>'
    return shadow + moved(figure, y=-12 - 12 * lift)


def sway(figure, time):
    return moved(figure, turn=6 * sin(time * tau))


def shake(figure, time):
    return moved(figure, x=14 * sin(3 * time * tau) * (1 - time), turn=2 * sin(3 * time * tau) * (1 - time))


def rush(figure, time):
    streaks = "".join(
        stroke(f"M{170 - 430 * age:.1f} {-180 + 60 * index}h90", fading(age) / 3) for index, age in staggered(time, 7)
    )
    return streaks + moved(figure, x=8 * cos(time * tau), y=5 * sin(2 * time * tau))


def blast(figure, time):
    rays = "".join(
        moved(stroke(f"M{160 + 60 * age:.1f} 0h34", fading(age) * 0.7, 10), turn=22.5 * index)
        for index, age in staggered(2 * time, 16)
    )
    return rays + moved(figure, x=4 * sin(3 * time * tau), scale=1 + 0.04 * sin(2 * time * tau))


def scan(figure, time):
    beam = '<path d="M0 0H244A244 244 0 0 0 173-173Z" fill="currentColor" opacity=".14"/>' + stroke("M0 0H244", 0.3, 5)
    return moved(beam, turn=360 * time) + figure


def sparkle(figure, time):
    star = f'<path d="M0-26Q3-3 26 0Q3 3 0 26Q-3 3-26 0Q-3-3 0-26" fill="{colour("ink")}"/>'
    stars = "".join(
        moved(star, x=200 * cos(index * tau / 7), y=200 * sin(index * tau / 7), scale=fading(age) ** 2)
        for index, age in staggered(time, 7)
    )
    return moved(figure, scale=1 + 0.025 * sin(time * tau)) + stars


def sail(figure, time):
    waves = "".join(
        stroke(f"M{-400 + direction * 96 * time:.1f} {height}q24-22 48 0" + "t48 0" * 16, opacity)
        for height, direction, opacity in ((158, -1, 0.6), (196, 1, 0.3))
    )
    return moved(figure, y=-16 + 7 * cos(time * tau), turn=4 * sin(time * tau)) + waves


def rain(figure, time):
    drops = "".join(
        stroke(f"M{-200 + 50 * index} {-230 + 420 * age:.1f}v40", fading(age) / 3, 6)
        for index, age in staggered(time, 9)
    )
    return drops + moved(figure, y=5 * sin(time * tau))


MOTIONS = {motion.__name__: motion for motion in (pulse, hover, sway, shake, rush, blast, scan, sparkle, sail, rain)}


def sheet(figure, motion, tint):
    frames = ""
    for index in range(COLUMNS * ROWS):
        row, column = divmod(index, COLUMNS)
        frames += moved(
            f'<circle r="{STAGE_RADIUS}" fill="currentColor" opacity=".1"/><g clip-path="url(#stage)">'
            + motion('<use xlink:href="#figure"/>', index / (COLUMNS * ROWS))
            + "</g>",
            x=column * BOX + MIDDLE,
            y=row * BOX + MIDDLE,
        )
    shared = f'<g id="figure">{placed(figure, 0, 0, FIGURE_SIZE)}</g>'
    shared += f'<clipPath id="stage"><circle r="{STAGE_RADIUS}"/></clipPath>'
    body = f'<defs>{shared}</defs><g color="{colour(tint)}">{frames}</g>'
    return png(body, (COLUMNS * BOX, ROWS * BOX), (COLUMNS * FRAME_PIXELS, ROWS * FRAME_PIXELS))


def build(sources, built):
    artwork = Artwork(sources)

    def describe(motion, icon, tint, badge):
        return sheet(artwork.badged(artwork.icon(icon, tint), badge), media.look_up(MOTIONS, motion, "motion"), tint)

    sheets = media.read_manifests(sources / "animations", ("motion", "icon", "colour", "badge"), describe)
    media.publish(sheets, built / "Animations", ".png")
    # The game takes the first sheet that contains a name, so a name must come before the longer ones that contain it.
    size = f"{COLUMNS * FRAME_PIXELS} {ROWS * FRAME_PIXELS}"
    index = "".join(f"Animations/{name}.png {COLUMNS} {ROWS} 0 {size}\n" for name in sorted(sheets, key=len))
    (built / "Animations/index.txt").write_text(index)


if __name__ == "__main__":
    media.main(build, __doc__)
