#!/usr/bin/env python3
"""Plays a tour in English, looking at the screens after every step, and compares every text shown and every log line
with the tour's fixture in english/. The fixture was written from the game as it was before languages could give
their own order and plural forms, so that a change to how texts are joined shows here as a difference in English.

    english_texts.py DRIVE TOUR FIXTURE [--write]
"""
import difflib
import json
import os
import re
import subprocess
import sys
import tempfile

# What the wall clock puts into a text: a time of day, a date, a countdown. Figures that the game decides stay.
CLOCK_TEXTS = [
    (re.compile(r"\b\d{1,2}:\d{2}(:\d{2})?( ?[AP]M)?\b"), "<time>"),
    (re.compile(r"\b\d{4}-\d{2}-\d{2}\b"), "<date>"),
    (re.compile(r"\b\d{1,2}/\d{1,2}/\d{2,4}\b"), "<date>"),
    (re.compile(r"\b(\d+h ?)?\d+m ?\d+s\b"), "<countdown>"),
    (re.compile(r"\b(Hours|Minutes|Seconds): \d+"), r"\1: <n>"),
    (re.compile(r"(Next Turn: )\d+ Minutes"), r"\1<n> Minutes"),
]

# What the window puts into a text: its size, which TALDRIS_WINDOW chooses, so that the fixture holds at every size.
WINDOW_TEXTS = [
    (re.compile(r"\b(ScreenHeight|ScreenWidth): \d+"), r"\1: <n>"),
    (re.compile(r"\b(Screen Size: )\d+ x \d+"), r"\1<width> x <height>"),
]


# Qt's own lines, which depend on the machine and not on the game.
QT_LINES = re.compile(r"^\s*(OpenType support missing|QStandardPaths:)")


def with_looks(tour):
    """The tour's commands, each followed by a look."""
    for line in tour.splitlines():
        command = line.strip()
        if command and not command.startswith("#"):
            yield command
            yield "look"


def without_clock_and_window(text):
    for pattern, stand_in in CLOCK_TEXTS + WINDOW_TEXTS:
        text = pattern.sub(stand_in, text)
    return text


def environment():
    """The tests' own, in the region whose figures the fixtures hold. Under the sanitizers their suppressions apply, and
    their summary of them, which is no line of the game's, is left out."""
    sanitizers = os.environ.get("LSAN_OPTIONS")
    return dict(os.environ, LC_ALL="C.UTF-8", TALDRIS_TOUR_PICTURES="",
                **({"LSAN_OPTIONS": sanitizers + ":print_suppressions=0"} if sanitizers else {}))


def texts_of(drive, tour_file):
    with open(tour_file, encoding="utf-8") as tour:
        script = "\n".join(with_looks(tour.read())) + "\n"
    with tempfile.TemporaryDirectory() as folder:
        played = subprocess.run([drive, "--seed", "1", "--data-dir", folder], input=script, capture_output=True,
                                text=True, timeout=600,
                                env=environment())
    texts = set()
    for answer in map(json.loads, played.stdout.splitlines()):
        if not answer["ok"]:
            sys.exit("the tour failed: " + answer["error"])
        for widget in answer.get("widgets", []):
            if widget["text"]:
                texts.add("%s\t%s" % (widget["path"], widget["text"]))
    texts.update("log\t" + line for line in played.stderr.splitlines()
                 if line.strip() and not QT_LINES.match(line))
    return sorted({without_clock_and_window(text).replace("\n", "\\n").replace("\r", "\\r") for text in texts})


def main():
    drive, tour, fixture = sys.argv[1:4]
    shown = texts_of(drive, tour)
    if "--write" in sys.argv[4:]:
        with open(fixture, "w", encoding="utf-8") as out:
            out.writelines(text + "\n" for text in shown)
        return
    with open(fixture, encoding="utf-8") as expected_file:
        expected = expected_file.read().splitlines()
    if shown != expected:
        sys.stdout.writelines(difflib.unified_diff([t + "\n" for t in expected], [t + "\n" for t in shown],
                                                   "expected English", "shown now"))
        sys.exit("the English of " + tour + " changed")


main()
