"""The program in the learner's language, through its accessibility tree: started with
LANGUAGE=de, every screen and box the accessibility walk opens names its controls in
German, and a round on Test Name still teaches the English name of the number."""

import os
import re
import subprocess
import unittest

from gi.repository import GLib
from tallybird_e2e import EveryScreenWalk, extents, is_showing, wait_until

# The English texts of every screen, as the English program shows them.
ENGLISH_TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gui", "english_texts.txt")
# Kept as written in every language: the product's and the maker's names and lines, the
# players' names, and words German shares with English.
KEPT = {"Tallybird", "Quillmoor Software", "OK", "Version 2.0", "Version 2.0.0", "XP (Windows Media Player)",
        "98/2000 (Windows Media Player)", "95 (Windows Media Player)", "Music Match Juke Box", "Quillmoor",
        "12 Larkspur Row", "Fernby", "555-0147"}

GERMAN_NAMES = {
    "drills": [
        ("Zahlwörter und Zahlen lernen", "Zahlwörter und Zahlen lernen", None),
        ("Zahlwörter lernen", "Zahlwörter lernen", "one"),
        ("Zahlen lernen", "Zahlen lernen", "1"),
        ("Zahlwörter testen", "Zahlwörter testen", "one"),
        ("Zahlen testen", "Zahlen testen", "1"),
    ],
    "Next Number": "Weiter", "Counting object 1": "Zählbild 1", "Your answer": "Deine Antwort",
    "Check Answer": "Prüfen", "Correct answer": "Richtige Antwort", "Help": "Hilfe", "Exit": "Beenden",
    "general help": "Hilfe 1 -- Allgemeines", "SetUp": "Einstellungen",
    "location title": "Name und Ort des Abspielprogramms", "location prompt": "Gib bitte Namen und Ort",
    "Cancel": "Abbrechen", "Sound Off": "Ton aus", "The Sound is Off": "Der Ton ist aus", "OK": "OK",
    "Sound Test": "Ton testen", "player failure": "Prüfe in den Einstellungen",
    "Did you hear sound?": "Hast du etwas gehört?", "No": "Nein", "About": "Über Tallybird",
    "about title": "Über Tallybird", "System Info...": "Systeminfo...",
    "unavailable": "Die Systeminformationen sind gerade nicht verfügbar",
    "Progress": "Fortschritt", "Names": "Zahlwörter", "learning cell 1": "1, one: lerne ich, 2 von 2 richtig",
    "Forget my answers…": "Antworten vergessen…", "Forget every answer": "Alle Antworten",
    "Help Progress": "Hilfe zum Fortschritt",
}


def english_texts():
    """Every English text a person reads, but the numbers, their names (alone or after their number), addresses and
    what is kept."""
    texts = set()
    with open(ENGLISH_TEXTS, encoding="utf-8") as f:
        for line in f:
            text = line.rstrip("\n").split("\t", 1)[1].replace("\\r", "\r").replace("\\n", "\n")
            text = text.replace("\\\\", "\\")
            if text in KEPT or text.startswith("https://") or re.fullmatch(r"[0-9 -]+|[a-z -]+|[0-9]+, [a-z -]+", text):
                continue
            texts.add(text)
            texts.add(text.replace("&", ""))  # a button's name is its caption without the mnemonic mark
    return texts


class GermanWalkTest(EveryScreenWalk):
    def setUp(self):
        super().setUp()
        self.start_walk({"LANGUAGE": "de"})
        self.english = english_texts()
        self.left_in_english = {}

    def look(self, where):
        """Records every showing name or description that is English."""
        found = []
        for node in self.program.nodes():
            try:
                if not is_showing(node):
                    continue
                found += [text for text in (node.name, node.description) if text.strip() in self.english]
            except GLib.Error:  # a node that went away while we looked
                continue
        if found:
            self.left_in_english[where] = sorted(set(found))

    def test_every_screen_in_german(self):
        self.look("the main window")
        self.walk(GERMAN_NAMES)
        self.assertEqual(self.left_in_english, {}, "English names on a German screen, by where they showed")

    def test_a_round_on_test_name_asks_the_english_name(self):
        program = self.program
        # Test Name asks in order from the number the drills share: Learn Name and Number steps it to 76.
        program.press(program.find("menu item", "Zahlwörter testen"))
        test = program.find("frame", "Zahlwörter testen")
        program.press(program.find("radio button", "0 - 100", root=test))
        # A click on the welcome screen beside Test Name brings back the main menu; Test Name stays open.
        welcome = extents(program.find("frame", "Willkommen"))
        subprocess.run(["xdotool", "mousemove", "--sync", str(welcome.x + welcome.width - 20),
                        str(welcome.y + welcome.height - 20), "click", "1"], check=True)
        program.press(program.find("menu item", "Zahlwörter und Zahlen lernen"))
        learn = program.find("frame", "Zahlwörter und Zahlen lernen")
        program.press(program.find("radio button", "0 - 100", root=learn))
        number = program.find("label", "Zahl 0", root=learn)
        next_number = program.find("push button", "Weiter", root=learn)
        for n in range(1, 77):
            program.press(next_number)
            wait_until(lambda: number.name == f"Zahl {n}", f"the number {n}")
        program.press(program.find("menu item", "Beenden"))
        program.gone("frame", "Zahlwörter und Zahlen lernen")

        program.press(program.find("menu item", "Zahlwörter testen"))
        program.press(program.find("push button", "Weiter", root=test))
        program.find("label", "Zahl 77", root=test)
        answer = program.find("text", "Deine Antwort", root=test)
        program.type_text(answer, "seventy-seven")
        wait_until(lambda: program.read(answer) == "seventy-seven", "the answer typed")
        program.press(program.find("push button", "Prüfen", root=test))
        program.find("label", "Sehr gut, richtige Antwort!", root=test)
        self.assertEqual(program.read(program.find("text", "Richtige Antwort", root=test)), "seventy-seven")
        program.find("image", "Fröhliches Gesicht: richtige Antwort", root=test)
        program.find("label", "Richtig 1", root=test)
        program.press(program.find("menu item", "Beenden"))
        program.gone("frame", "Zahlwörter testen")
        program.press(program.find("menu item", "Beenden"))
        self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
