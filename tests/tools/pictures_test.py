"""Reads assets/pictures/*.tsv: the things that the screens show side by side each wear an icon of their own, and
none of them, neither a loss nor a harm, wears the colour of a loss."""
import sys
import unittest
from itertools import combinations
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import media  # noqa: E402

# A thing and the sprite that stands for it on every screen that shows it.
THINGS = {
    "a leader's title": "ui_title",
    "the title of president": "title_emblem_1",
    "the Hall of Fame": "ranking_hall_of_fame",
    "a leader, in Leader Profile": "ui_leader",
    "a player": "ui_player",
    "the alliance's bank": "icon_alliance_bank",
    "a republic": "government_3",
    "the government type": "ui_government",
    "the target country": "ui_target",
    "the alliance's red phone": "icon_alliance_red_phone",
    "a message that consents": "message_consent",
    "a message that refuses": "message_refusal",
    "a plot against a country": "message_plot",
    "the resolutions about one's country": "un_resolutions_against",
}


def pictures():
    return media.read_manifests(ROOT / "assets/pictures", ("picture", "colour", "badge"),
                                lambda picture, colour, badge: (picture, colour or "gold", badge))


class PicturesTest(unittest.TestCase):
    def test_two_things_never_share_an_icon(self):
        sprites = pictures()
        for (one, first), (other, second) in combinations(THINGS.items(), 2):
            self.assertNotEqual(sprites[first][0], sprites[second][0], f"{one} and {other} wear one icon")

    def test_a_thing_that_is_neither_a_loss_nor_a_harm_is_never_in_the_loss_colour(self):
        sprites = pictures()
        for thing, sprite in THINGS.items():
            self.assertNotEqual(sprites[sprite][1], "loss", f"{thing} wears the colour of a loss")


if __name__ == "__main__":
    unittest.main()
