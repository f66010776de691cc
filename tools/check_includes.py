#!/usr/bin/env python3
"""Fails where an include below src/ does not point down the layers of docs/architecture.md."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"

AREAS = re.search(r"set\(TALDRIS_AREAS\s([^)]*)\)", (ROOT / "cmake/Targets.cmake").read_text())[1].split()
# From the bottom up: each layer may include those before it.
BELOW_HUBS = ["engine", "core", "presentation", "screens/base", *AREAS]
GAME = [*BELOW_HUBS, "screens/common", "screens/start"]
MAY_INCLUDE = {
    **{layer: GAME[:position] for position, layer in enumerate(GAME)},
    "server": BELOW_HUBS,
    "host": ["engine"],
    "app": [*GAME, "server", "host"],
}
MAY_USE_QT = {"host", "app"}

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"Q[A-Zt]|q\w+\.h$")
DERIVED_CLASS = re.compile(r"^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:(?!:)([^{;]*)\{", re.MULTILINE)


def layer_of(path):
    return next((layer for layer in MAY_INCLUDE if path.startswith(layer + "/")), None)


def screen_headers(texts):
    """The headers that declare Screen or a class derived from it, however indirectly."""
    classes = [(path, name, set(re.findall(r"\w+", re.sub(r"<.*>", "", bases))))
               for path, text in texts.items() if path.endswith(".h")
               for name, bases in DERIVED_CLASS.findall(text)]
    screens = {"Screen"}
    while found := {name for _, name, bases in classes if bases & screens} - screens:
        screens |= found
    return {path for path, name, _ in classes if name in screens}


def reached_from(header, includes):
    reached, waiting = set(), [header]
    while waiting:
        path = waiting.pop()
        if path not in reached:
            reached.add(path)
            waiting += includes.get(path, [])
    return reached


def is_closed_to(layer, screen_header):
    """Areas open each other's screens by ScreenId, and the server knows no screen at all."""
    owner = layer_of(screen_header)
    return layer == "server" or (layer in AREAS and owner in AREAS and owner != layer)


def fault_of(layer, bracket, header, includes, screens):
    target = layer_of(header)
    if target is None:
        if bracket == '"':
            return "name it by its path from src/"
        return "only host and app may use Qt" if QT_HEADER.match(header) and layer not in MAY_USE_QT else None
    if target == layer:
        return None
    if target not in MAY_INCLUDE[layer]:
        return f"{target} does not lie below {layer}"
    closed = sorted(path for path in reached_from(header, includes) & screens if is_closed_to(layer, path))
    return f"{layer} may not know the screen of {closed[0]}" if closed else None


def faults(texts):
    includes = {path: [header for _, header in INCLUDE.findall(text)] for path, text in texts.items()}
    screens = screen_headers(texts)
    for path, text in texts.items():
        layer = layer_of(path)
        if layer is None:
            yield f"src/{path}: lies in no layer"
            continue
        for include in INCLUDE.finditer(text):
            if fault := fault_of(layer, include[1], include[2], includes, screens):
                line = text.count("\n", 0, include.start()) + 1
                yield f"src/{path}:{line}: includes {include[2]}: {fault}"


def main():
    files = sorted(file for file in SOURCES.rglob("*") if file.suffix in (".h", ".cpp"))
    found = list(faults({file.relative_to(SOURCES).as_posix(): file.read_text("utf-8") for file in files}))
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
