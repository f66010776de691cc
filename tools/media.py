"""What the picture and sound builders share: manifests, the cache, and bringing a built folder up to date."""

import argparse
import hashlib
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

# Whatever is slow to make is kept here under the hash of what it is made from, so every checkout shares it.
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "taldris"


class AssetError(Exception):
    """A mistake in the sources, or a tool that failed: reported as one line, without a traceback."""


@dataclass(frozen=True)
class Product:
    """A file to make: `source` says all that decides its content, and `make` writes it to a path."""

    source: str
    make: Callable[[Path], None]


def digest(text):
    return hashlib.sha256(text.encode()).hexdigest()[:32]


def run(command, **options):
    try:
        subprocess.run(command, check=True, capture_output=True, text=True, **options)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed") from None
    except subprocess.CalledProcessError as failure:
        raise AssetError(f"{command[0]} failed: {failure.stderr.strip()}") from None


def cached(name, make):
    """The cache's file or folder of that name. It appears whole or not at all, so builds may run side by side."""
    path = CACHE / name
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=path.parent) as workshop:
            draft = Path(workshop) / path.name
            make(draft)
            try:
                draft.rename(path)
            except OSError:
                if not path.exists():
                    raise
    return path


def read_manifests(folder, columns, describe):
    """Maps the name of each row in the folder's manifests to what `describe` makes of its other columns."""
    products, places = {}, {}
    for manifest in sorted(folder.glob("*.tsv")):
        for number, line in enumerate(manifest.read_text(encoding="utf-8").splitlines(), start=1):
            if not line.strip() or line.startswith("#"):
                continue
            name, *fields = (field.strip() for field in line.split("\t"))
            place = f"{manifest}:{number}"
            try:
                if name in places:
                    raise AssetError(f"the name is already used at {places[name]}")
                if not 0 < len(fields) <= len(columns):
                    raise AssetError(f"expected these columns, with a tab between them: name, {', '.join(columns)}")
                products[name] = describe(*fields, *[""] * (len(columns) - len(fields)))
            except AssetError as error:
                raise AssetError(f"{place}: {name}: {error}") from None
            places[name] = place
    return products


def look_up(table, name, what):
    if name not in table:
        raise AssetError(f"unknown {what} '{name}' (choose from {', '.join(table)})")
    return table[name]


def publish(products, folder, suffix):
    """Leaves exactly these products among the folder's files of that suffix, and touches only those that changed."""

    def update(name):
        product, target = products[name], folder / (name + suffix)
        content = cached(f"rendered/{digest(product.source)}{suffix}", product.make).read_bytes()
        if not target.exists() or target.read_bytes() != content:
            target.write_bytes(content)

    folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(update, products))
    for path in folder.glob("*" + suffix):
        if path.stem not in products:
            path.unlink()


def main(build, description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("sources", type=Path, help="the assets folder of the source tree")
    parser.add_argument("built", type=Path, help="the assets folder of the build")
    arguments = parser.parse_args()
    try:
        build(arguments.sources, arguments.built)
    except AssetError as error:
        sys.exit(f"error: {error}")
