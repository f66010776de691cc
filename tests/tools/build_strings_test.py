"""Runs tools/build_strings.py on a project of three keys."""
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/build_strings.py"


class BuildStringsTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("strings/keys.txt", "close\nback\nunused\n")
        self.write_texts("en/common.xml", back="Back &amp; forth ", close="Close")
        self.write_texts("de/common.xml", close="Zu")
        self.write("strings/de/GLOSSARY.md", "# Deutsch\n\n| English | Deutsch |\n|---|---|\n| Close | Zu |\n")
        self.write("src/screen.cpp", "text(Key::back)")

    def write(self, name, content):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(content)

    def write_texts(self, name, **texts):
        entries = "".join(f'<!-- note --><string name="{key}">{text}</string>' for key, text in texts.items())
        self.write(f"strings/{name}", f"<resources>{entries}</resources>")

    def run_step(self, step, folder, draft=""):
        return subprocess.run([sys.executable, TOOL, step, "strings", folder, "stamp"], cwd=self.root, text=True,
                              capture_output=True, env=os.environ | {"TALDRIS_DRAFT_TEXTS": draft})

    def test_joins_in_key_order_with_english_for_a_missing_translation(self):
        self.run_step("join", "built")
        texts = [entry.text for entry in ElementTree.parse(self.root / "built/de.xml").getroot()]
        self.assertEqual(texts, ["Zu", "Back & forth ", "unused"])

    def test_an_untranslated_role_reads_as_the_languages_text_of_the_key_it_comes_from(self):
        self.write("strings/keys.txt", "close\nback\nunused\nclose_word\n")
        self.write("strings/en/roles.xml", '<resources><string name="close_word" role_of="close">Close</string></resources>')
        self.run_step("join", "built")
        texts = [entry.text for entry in ElementTree.parse(self.root / "built/de.xml").getroot()]
        self.assertEqual(texts[-1], "Zu")
        self.write_texts("de/roles.xml", close_word="zu")
        self.run_step("join", "built")
        texts = [entry.text for entry in ElementTree.parse(self.root / "built/de.xml").getroot()]
        self.assertEqual(texts[-1], "zu")

    def test_an_entry_left_open_around_the_next_is_refused_rather_than_read_as_one_text(self):
        self.write("strings/de/common.xml",
                   '<resources><string name="close">Zu\n<string name="back">Zurück</string>\n</string></resources>')
        joined = self.run_step("join", "built")
        self.assertEqual(joined.returncode, 1)
        self.assertIn("close holds the entry back", joined.stderr)
        self.assertFalse((self.root / "built/de.xml").exists())

    def test_a_draft_forgives_all_but_an_unknown_key_and_is_checked_again(self):
        self.assertEqual(self.run_step("check", "src").returncode, 0)
        self.write_texts("en/more.xml", back="Return")
        self.write("src/other.h", "Key::unused")

        strict = self.run_step("check", "src")
        self.assertEqual(strict.returncode, 1)
        self.assertIn("back is already in common.xml", strict.stderr)
        self.assertIn("no English for unused", strict.stderr)

        self.assertEqual(self.run_step("check", "src", draft="1").returncode, 0)
        self.assertFalse((self.root / "stamp").exists())

        self.write_texts("de/more.xml", bakc="Retour")
        self.assertEqual(self.run_step("check", "src", draft="1").returncode, 1)

    def test_lists_by_english_file_what_a_language_lacks_repeats_or_keeps_elsewhere(self):
        self.write_texts("en/more.xml", buy="Buy", uav="UAV")
        self.write_texts("de/common.xml", close="Zu", buy="Kaufen")
        self.write_texts("de/more.xml", uav="UAV")
        listing = subprocess.run([sys.executable, TOOL, "missing", "strings", "de"], cwd=self.root, text=True,
                                 capture_output=True, check=True).stdout
        self.assertEqual(listing.splitlines(), [
            "1 untranslated", "  strings/de/common.xml", "    back: Back & forth ",
            "1 the same as the English", "  strings/de/more.xml", "    uav: UAV",
            "1 in another file than the English", "  strings/de/more.xml", "    buy: Buy  (now in common.xml)"])

        unknown = subprocess.run([sys.executable, TOOL, "missing", "strings", "xx"], cwd=self.root, text=True,
                                 capture_output=True)
        self.assertNotEqual(unknown.returncode, 0)


if __name__ == "__main__":
    unittest.main()
