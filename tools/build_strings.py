#!/usr/bin/env python3
"""Turns the text sources, STRINGS/<language>/<area>.xml, into the language files that the game reads by position.

  build_strings.py join STRINGS OUTPUT STAMP     writes OUTPUT/<language>.xml; a missing translation becomes English
  build_strings.py check STRINGS SOURCES STAMP   fails on an unknown or doubled key, and on a key without English
                                                 that the code below SOURCES uses
  build_strings.py missing STRINGS LANGUAGE      lists, by English file, the keys that LANGUAGE has not translated,
                                                 those it writes as the English does, and those in another file

Both leave STAMP and STAMP.d, the list of what they read, so that the build repeats them only when needed.
With TALDRIS_DRAFT_TEXTS=1 in the environment, a doubled key and missing English are only warnings.
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

ENGLISH = "en"
KEY_IN_CODE = re.compile(r"\bKey::(\w+)")


def read_keys(strings):
    return (strings / "keys.txt").read_text().split()


def language_folders(strings):
    return sorted(path for path in strings.iterdir() if path.is_dir())


def read_entries(folder):
    """Yields the key, the text and the file of every entry of one language."""
    for path in sorted(folder.glob("*.xml")):
        try:
            root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            sys.exit(f"{path}: error: {error}")
        for element in root.iter("string"):
            if len(element):
                sys.exit(f"{path}: error: {element.get('name')} holds the entry {element[0].get('name')}: "
                         "one of them is not closed where it should be")
            yield element.get("name"), "".join(element.itertext()), path


def read_plurals(folder):
    """The plural forms that one language gives, by key: <plurals name="KEY"><item quantity="one">...</item></plurals>."""
    plurals = {}
    for path in sorted(folder.glob("*.xml")):
        for element in ElementTree.parse(path).getroot().iter("plurals"):
            plurals[element.get("name")] = [(item.get("quantity"), "".join(item.itertext())) for item in element]
    return plurals


def row(key, text, plurals):
    """A key's entry in a built file. One with plural forms is a plurals element, still in the key's position."""
    if key not in plurals:
        return f'<string name="{key}">{escape(text)}</string>\n'
    items = "".join(f'<item quantity="{quantity}">{escape(form)}</item>' for quantity, form in plurals[key])
    return f'<plurals name="{key}" text={quoteattr(text)}>{items}</plurals>\n'


def read_texts(folder):
    return {key: text for key, text, _ in read_entries(folder)}


def read_roles(folder):
    """The English keys that give one of another key's roles: <string name="all_requests" role_of="MULTIPL199">."""
    roles = {}
    for path in sorted(folder.glob("*.xml")):
        for element in ElementTree.parse(path).getroot().iter("string"):
            if element.get("role_of"):
                roles[element.get("name")] = element.get("role_of")
    return roles


def with_roles(texts, roles):
    """A role that a language has not translated yet reads as the language's text of the key it was taken from, which
    is what the game showed there before the role had a key of its own."""
    return {role: texts[key] for role, key in roles.items() if key in texts}


def join(strings, output):
    keys = read_keys(strings)
    # A key that nothing shows has no English; its name holds its position.
    english = {key: key for key in keys} | read_texts(strings / ENGLISH)
    roles = read_roles(strings / ENGLISH)
    output.mkdir(parents=True, exist_ok=True)
    for folder in language_folders(strings):
        translated = read_texts(folder)
        texts = english | with_roles(translated, roles) | translated
        plurals = read_plurals(folder)
        rows = "".join(row(key, texts[key], plurals) for key in keys)
        document = f'<?xml version="1.0" encoding="utf-8"?>\n<resources>\n{rows}</resources>\n'
        (output / f"{folder.name}.xml").write_text(document, encoding="utf-8")


def unknown_and_doubled(strings):
    keys = set(read_keys(strings))
    unknown, doubled = [], []
    for folder in language_folders(strings):
        first_file = {}
        for key, _, path in read_entries(folder):
            if key not in keys:
                unknown.append((path, f"{key} is not in keys.txt"))
            elif key in first_file:
                doubled.append((path, f"{key} is already in {first_file[key].name}"))
            first_file.setdefault(key, path)
    return unknown, doubled


def used_without_english(strings, sources):
    lacking = set(read_keys(strings)) - read_texts(strings / ENGLISH).keys()
    for path in sorted(sources.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            if used := lacking.intersection(KEY_IN_CODE.findall(path.read_text(encoding="utf-8"))):
                yield path, "no English for " + " ".join(sorted(used))


def check(strings, sources):
    """Reports every fault and exits on a fatal one. Returns whether there was none at all."""
    errors, unfinished = unknown_and_doubled(strings)
    unfinished += used_without_english(strings, sources)
    is_draft = os.environ.get("TALDRIS_DRAFT_TEXTS") == "1"
    for severity, faults in (("error", errors), ("warning" if is_draft else "error", unfinished)):
        for path, fault in faults:
            print(f"{path}: {severity}: {fault}", file=sys.stderr)
    if errors or (unfinished and not is_draft):
        sys.exit(1)
    return not unfinished


def missing(strings, language):
    """What a translator still has to look at in one language, by the English file that holds each key."""
    folder = strings / language
    if language == ENGLISH or not folder.is_dir():
        sys.exit(f"{folder}: error: no such translation")
    translated = {key: (text, path) for key, text, path in read_entries(folder)}
    sections = {"untranslated": {}, "the same as the English": {}, "in another file than the English": {}}
    for key, english, path in read_entries(strings / ENGLISH):
        if key not in translated:
            kind = "untranslated"
        elif translated[key][0] == english:
            kind = "the same as the English"
        elif translated[key][1].name != path.name:
            kind = "in another file than the English"
            english += f"  (now in {translated[key][1].name})"
        else:
            continue
        sections[kind].setdefault(path.name, []).append(f"{key}: {english}")
    for kind, files in sections.items():
        print(f"{sum(map(len, files.values()))} {kind}")
        for name, entries in files.items():
            print(f"  {folder / name}")
            print("".join(f"    {entry}\n" for entry in entries), end="")


def leave_stamp(stamp, *folders):
    # Folders are listed too: one changes when a file is added to it.
    inputs = [path for folder in folders for path in (folder, *folder.rglob("*"))] + [Path(__file__)]
    names = " ".join(str(path).replace(" ", "\\ ") for path in (Path(f"{stamp}:"), *inputs))
    Path(f"{stamp}.d").write_text(names + "\n")
    stamp.touch()


def main(step, strings, folder, stamp):
    strings, folder, stamp = Path(strings), Path(folder), Path(stamp)
    stamp.unlink(missing_ok=True)
    if step == "join":
        join(strings, folder)
        leave_stamp(stamp, strings)
    elif check(strings, folder):
        leave_stamp(stamp, strings, folder)


if __name__ == "__main__":
    if sys.argv[1:2] == ["missing"] and len(sys.argv) == 4:
        missing(Path(sys.argv[2]), sys.argv[3])
    elif len(sys.argv) != 5 or sys.argv[1] not in ("join", "check"):
        sys.exit(__doc__)
    else:
        main(*sys.argv[1:])
