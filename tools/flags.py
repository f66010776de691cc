"""Draws flags, national or our own: as a cloth, and as a portrait, which is the flag on a shield."""

from artwork import BOX, colour, inner_svg, placed
from media import AssetError, look_up, read_manifests

CLOTH = (640, 480)
SHIELD = "M256 14C330 40 400 46 478 44V270C478 390 380 462 256 500C132 462 34 390 34 270V44C112 46 182 40 256 14Z"

# What a flag of our own shows in its second colour, on a field of 12 x 12.
PATTERNS = {
    "plain": "",
    "bands": "M0 0h12v2.2H0zM0 9.8h12V12H0z",
    "pales": "M0 0h2.6v12H0zM9.4 0H12v12H9.4z",
    "halves": "M0 6h12v6H0z",
    "diagonal": "M12 0v12H0z",
    "quarters": "M0 0h6v6H0zM6 6h6v6H6z",
    "saltire": "M0 0l6 6-6 6zM12 0L6 6l6 6z",
    "lozenge": "M0 0h6L0 6zM6 0h6v6zM12 6v6H6zM0 6l6 6H0z",
    "stripes": "M0 1h12v1H0zM0 10h12v1H0z",
}


class Flags:
    def __init__(self, sources, artwork):
        self._artwork = artwork
        self._own = read_manifests(sources / "flags", ("pattern", "field", "second colour", "emblem"), self._design)

    def cloth(self, code):
        width, height = CLOTH
        outline = f'<rect x="4" y="4" width="{width - 8}" height="{height - 8}" rx="44"'
        # The faint edge keeps a dark flag apart from the dark ground.
        rim = 'stroke="#fff" stroke-opacity=".3" stroke-width="8"'
        return self._framed(self._flag(code, "4x3", CLOTH), outline, rim)

    def portrait(self, code):
        flag = placed(self._flag(code, "1x1", (BOX, BOX)), BOX / 2, BOX / 2, 484)
        rim = f'stroke="{colour("gold")}" stroke-width="20" stroke-linejoin="round"'
        return self._framed(flag, f'<path d="{SHIELD}"', rim)

    @staticmethod
    def _framed(flag, outline, rim):
        return (
            f'<clipPath id="outline">{outline}/></clipPath>{outline} fill="{colour("line")}"/>'
            f'<g clip-path="url(#outline)">{flag}</g>{outline} fill="none" {rim}/>'
        )

    def _design(self, pattern, field, second, emblem):
        ground = f'<path d="M0 0h12v12H0z" fill="{colour(field)}"/>'
        ground += f'<path d="{look_up(PATTERNS, pattern, "pattern")}" fill="{colour(second)}"/>'
        return ground, self._artwork.tinted(emblem) if emblem else ""

    def _flag(self, code, format_, size):
        if code in self._own:
            (ground, emblem), (width, height) = self._own[code], size
            stretched = f'<g transform="scale({width / 12:g} {height / 12:g})">{ground}</g>'
            return stretched + placed(emblem, width / 2, height / 2, 290)
        path = self._artwork.packages / f"flag-icons/flags/{format_}/{code}.svg"
        if not path.exists():
            raise AssetError(f"unknown flag '{code}'")
        return inner_svg(path)
