#!/usr/bin/env python3
"""Synthesises, with sox, the clips that assets/sounds/*.tsv describe."""

from dataclasses import dataclass, replace

import media

RATE = 22050
# The loudest moment of a clip, in dB. A background plays for minutes, so it stays well below the effects.
EFFECT_PEAK, BACKGROUND_PEAK = -9, -20
KEYS = {name: 220 * 2 ** (step / 12) for name, step in zip("FGABCDE", (-4, -2, 0, 2, 3, 5, 7))}


@dataclass(frozen=True)
class Voice:
    """One note or noise. `wave` holds sox's synth arguments and any filter after them; times are in seconds."""

    wave: str
    start: float
    length: float
    volume: float = 1
    attack: float = 0.008
    skipped: float = 0

    def as_input(self):
        envelope = f"fade h {self.attack:g} {self.length:g} {0.99 * self.length - self.attack:g}"
        return (
            f"|sox -R -r {RATE} -n -p synth {self.length:g} {self.wave} {envelope} vol {self.volume:g} "
            f"trim {self.skipped:g} pad {self.start:g}"
        )


@dataclass(frozen=True)
class Score:
    voices: list
    loop: float = 0  # the length of a background; an effect has none


def pitch(root, semitones):
    return f"{root * 2 ** (semitones / 12):.2f}"


def tune(root, steps, gap, ring=0.5, wave="sine", start=0.0, volume=1.0):
    """Notes so many semitones above the root, one after the other. None is a rest."""
    return [
        Voice(f"{wave} {pitch(root, step)} lowpass 2200", start + index * gap, ring, volume)
        for index, step in enumerate(steps)
        if step is not None
    ]


def glide(root, first, last, start, length, volume=0.5):
    return Voice(f"sine {pitch(root, first)}/{pitch(root, last)}", start, length, volume, attack=length / 4)


def thud(root, start, length=0.5, volume=1.0):
    return [
        Voice(f"brownnoise lowpass {pitch(root, 12)}", start, length, volume * 0.7),
        Voice(f"sine {pitch(root, -12)}/{pitch(root, -30)}", start, length * 0.6, volume),
    ]


def gust(root, start, length, volume=1.0):
    return Voice(f"pinknoise lowpass {pitch(root, 19)}", start, length, volume, attack=length / 2)


def volley(root, count, gap, length):
    return [voice for index in range(count) for voice in thud(root, index * gap, length)]


def background(root, chords, melody):
    """Slow chords that melt into each other under a few soft bells."""
    bar = 6
    pads = [
        Voice(f"sine {pitch(root, step)}", index * bar, bar * 1.8, 0.5, attack=bar * 0.8)
        for index, chord in enumerate(chords)
        for step in chord
    ]
    length = bar * len(chords)
    return Score(pads + tune(2 * root, melody, length / len(melody), ring=2.4, start=0.3, volume=0.22), loop=length)


REST = None
RECIPES = {
    # Backgrounds
    "calm": lambda root: background(
        root, [(0, 7, 16), (-3, 7, 12), (5, 9, 12), (2, 7, 14)],
        [12, REST, 7, 4, REST, REST, 9, REST, 12, REST, 9, 5, REST, 7, REST, REST]),
    "bright": lambda root: background(
        root, [(0, 7, 16), (5, 12, 21), (0, 9, 16), (7, 14, 19)],
        [4, 7, 12, REST, 9, 12, 17, REST, 16, 12, 9, REST, 14, 11, 7, REST]),
    "stately": lambda root: background(
        root, [(0, 7, 12), (-2, 5, 14), (5, 9, 12), (0, 7, 16)], [7, 12, 14, REST, 12, 9, 7, REST]),
    "tense": lambda root: background(
        root, [(0, 7, 15), (-4, 8, 15), (0, 7, 14), (-2, 5, 14)], [0, REST, REST, 3, 2, REST, REST, REST]),
    "hushed": lambda root: background(root, [(0, 7, 14), (-2, 5, 12)], [REST, 7, REST, REST]),
    "waves": lambda root: Score([gust(root, 0, 6), gust(root * 0.7, 4, 6)], loop=8),
    # Signals
    "tick": lambda root: Score(tune(root, [24], 0, ring=0.05)),
    "coin": lambda root: Score(tune(root, [19, 24], 0.07, ring=0.25)),
    "coins": lambda root: Score(tune(root, [16, 19, 24, 19, 28], 0.06, ring=0.3)),
    "chime": lambda root: Score(tune(root, [12, 16, 19], 0.14, ring=0.8)),
    "fanfare": lambda root: Score(tune(root, [0, 4, 7, 12, REST, 7, 12], 0.13, ring=0.7, wave="triangle")),
    "lament": lambda root: Score(tune(root, [7, 3, 2, 0], 0.3, ring=1.0, wave="triangle")),
    "refusal": lambda root: Score(tune(root, [3, -1], 0.2, ring=0.45, wave="triangle")),
    "alarm": lambda root: Score(tune(root, [12, 7, 12, 7], 0.22, ring=0.3, wave="triangle")),
    "sneak": lambda root: Score(tune(root, [0, 3, 6, 7, REST, 12], 0.15, ring=0.22, wave="triangle")),
    "data": lambda root: Score(tune(root, [19, 12, 24, 17, 22, 15, 24], 0.07, ring=0.09)),
    "sonar": lambda root: Score(tune(root, [24], 0, ring=0.9) + tune(root, [24], 0, 0.9, start=0.7, volume=0.35)),
    # Battle
    "blast": lambda root: Score(thud(root, 0, 1.2)),
    "barrage": lambda root: Score(volley(root, 3, 0.38, 0.7)),
    "gunfire": lambda root: Score(volley(root * 2, 7, 0.11, 0.1)),
    "march": lambda root: Score(volley(root, 6, 0.28, 0.16)),
    "missile": lambda root: Score([glide(root, 26, 10, 0, 1.0, 0.2), *thud(root, 0.85, 1.2)]),
    "doom": lambda root: Score([*thud(root, 0, 3.0), gust(root / 2, 0.2, 3.0)]),
    "flyby": lambda root: Score([gust(root * 2, 0, 1.3), *thud(root, 0.9, 0.8)]),
    "storm": lambda root: Score([gust(root, 0, 1.6), gust(root * 2, 0.8, 1.8), *thud(root, 1.2, 1.4, 0.6)]),
    "defeat": lambda root: Score([*thud(root, 0, 0.7), *tune(root, [3, 0, -5], 0.26, 0.8, "triangle", 0.4, 0.6)]),
}


def describe(recipe, key):
    score = media.look_up(RECIPES, recipe, "recipe")(media.look_up(KEYS, key or "C", "key"))
    voices, loop = score.voices, score.loop
    if loop:
        # What rings past the end is heard at the start, and the second pass has the echo of the first: no seam.
        voices = voices + [replace(v, start=0, skipped=loop - v.start) for v in voices if v.start + v.length > loop]
        effects = f"pad 0 {loop} trim 0 {loop} repeat 1 reverb 50 trim {loop} {loop} norm {BACKGROUND_PEAK}"
    else:
        effects = f"pad 0 0.3 reverb 25 reverse fade h 0.25 reverse norm {EFFECT_PEAK}"
    inputs = ["--combine", "mix"] * (len(voices) > 1) + [voice.as_input() for voice in voices]
    return media.Product(
        " ".join([*inputs, effects]),
        lambda path: media.run(["sox", "-R", *inputs, "--compression", "4", path, *effects.split()]),
    )


def build(sources, built):
    media.publish(media.read_manifests(sources / "sounds", ("recipe", "key"), describe), built / "Sounds", ".ogg")


if __name__ == "__main__":
    media.main(build, __doc__)
