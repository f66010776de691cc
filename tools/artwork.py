"""Composes the game's pictures, as SVG, from the icon set and our own drawings."""

import difflib
import json
import re
import shutil

from media import AssetError, Product, cached, digest, look_up, run

# Icons are drawn in a square of this many units.
BOX = 512

# All but the last three are light enough to stand on the theme's dark ground.
COLOURS = {
    "gold": "#e8b44c", "ink": "#eef2f8", "dim": "#9fb0c9", "gain": "#5fd38d", "loss": "#ff7a85",
    "sky": "#6cb8ff", "teal": "#55d6d0", "violet": "#b99bff", "pink": "#ff9ad5", "fire": "#ff9a4d",
    "lime": "#b8e356", "olive": "#b3c27c", "sand": "#e3cfa0", "wood": "#c9935c", "steel": "#b4c2d4",
    "ground": "#0e1726", "card": "#18243a", "line": "#26365a",
}


def colour(name):
    return name if re.fullmatch(r"#[0-9a-f]{6}", name) else look_up(COLOURS, name or "gold", "colour")


def placed(body, x, y, size):
    """An icon scaled to `size` units, with its centre at (x, y)."""
    return f'<g transform="translate({x - size / 2:g} {y - size / 2:g}) scale({size / BOX:g})">{body}</g>'


def png(body, units, pixels):
    """The product that renders a picture of `units` (width, height) at `pixels` (width, height)."""
    svg = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{pixels[0]}" height="{pixels[1]}" viewBox="0 0 {units[0]} {units[1]}">{body}</svg>'
    )
    return Product(svg, lambda path: run(["rsvg-convert", "--output", path], input=svg))


def inner_svg(path):
    return re.search(r"<svg[^>]*>(.*)</svg>", path.read_text(encoding="utf-8"), re.DOTALL)[1]


def install_packages(sources):
    def install(folder):
        folder.mkdir()
        for name in ("package.json", "package-lock.json"):
            shutil.copy(sources / name, folder)
        run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund"], cwd=folder)

    return cached(f"npm/{digest((sources / 'package-lock.json').read_text())}", install) / "node_modules"


class Artwork:
    def __init__(self, sources):
        self.packages = install_packages(sources)
        icon_set = json.loads((self.packages / "@iconify-json/game-icons/icons.json").read_text(encoding="utf-8"))
        self._icons = {name: icon["body"] for name, icon in icon_set["icons"].items()}
        self._icons |= {path.stem: inner_svg(path) for path in (sources / "drawings").glob("*.svg")}

    def icon(self, name, tint):
        if name not in self._icons:
            similar = difflib.get_close_matches(name, self._icons, n=5, cutoff=0.5)
            raise AssetError(f"unknown icon '{name}' (similar: {', '.join(similar) or 'none'})")
        return f'<g color="{colour(tint)}">{self._icons[name]}</g>'

    def tinted(self, text):
        """An icon written as "name" or "name colour"."""
        name, _, tint = text.partition(" ")
        return self.icon(name, tint)

    def badged(self, body, badge):
        """The picture with a small second icon, if any, in a notch at its lower right."""
        if not badge:
            return body
        notch = f'<path clip-rule="evenodd" d="M0 0h{BOX}v{BOX}H0zM250 396a146 146 0 1 0 292 0a146 146 0 1 0 -292 0"/>'
        return (
            f'<clipPath id="notch">{notch}</clipPath><g clip-path="url(#notch)">{placed(body, 230, 230, 460)}</g>'
            + placed(self.tinted(badge), 396, 396, 228)
        )
