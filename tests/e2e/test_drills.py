"""The five drill screens: a round on each, with right and wrong answers, and the counting panel.

The drills change no file: the Learn Name screen rewrites the installed name file with the same names. A checked
answer is kept in the journal of answers, progress.db, made beside them.
"""

import re
import unittest
from dataclasses import dataclass

from tallybird_e2e import MainWindowTestCase, extents, wait_until

RIGHT = "Very Good, Correct Answer"
WRONG = "Sorry, Wrong Answer"
SCORE_CAPTIONS = ["No. Right", "No.Wrong", "Total", "Percent"]
NAMES = {0: "zero", 1: "one", 2: "two", 3: "three"}


@dataclass(frozen=True)
class AnswerScreen:
    menu: str          # the main menu command that opens it; also its window caption
    asks_name: bool    # shows the number and asks its name; else shows the name and asks the digits
    scored: bool       # shows the score
    next_waits: bool   # Next Number is disabled until the answer is checked

    def right_answer(self, n):
        return NAMES[n] if self.asks_name else str(n)

    def wrong_answer(self, n):
        # A capital letter, or a leading zero: close, but not the stored answer.
        return NAMES[n].capitalize() if self.asks_name else "0" + str(n)


ANSWER_SCREENS = {
    "frmLearnName": AnswerScreen("Learn Name", asks_name=True, scored=False, next_waits=False),
    "frmLearnNumber": AnswerScreen("Learn Number", asks_name=False, scored=False, next_waits=True),
    "frmTestName": AnswerScreen("Test Name", asks_name=True, scored=True, next_waits=True),
    "frmTestNumber": AnswerScreen("Test Number", asks_name=False, scored=True, next_waits=True),
}


class DrillTestCase(MainWindowTestCase):
    def open_screen(self, menu_command, caption):
        self.program.press(self.program.find("menu item", menu_command))
        return self.program.find("frame", caption)

    def press(self, name, screen):
        self.program.press(self.program.find("push button", name, root=screen))

    def label_shows(self, name, screen):
        return bool(self.program.showing("label", name, root=screen))

    def score(self, screen):
        """The four score values beside their captions, as a screen reader reads them: each with its caption."""
        return [self.program.read(self.program.beside(self.program.find("label", caption, root=screen)))
                for caption in SCORE_CAPTIONS]


class AnswerScreensTest(DrillTestCase):
    def answer(self, screen, kind, n, typed):
        """Asks the next number, n, types an answer and checks it; returns the screen's feedback."""
        program = self.program
        self.press("Next Number", screen)
        # The last verdict goes with Next Number; until the tree says so, a check could read it.
        wait_until(lambda: not [text for text in (RIGHT, WRONG) if self.label_shows(text, screen)],
                   "the last verdict to go")
        shown = f"Number {n}" if kind.asks_name else f"Name {NAMES[n]}"
        hidden = f"Name {NAMES[n]}" if kind.asks_name else f"Number {n}"
        program.find("label", shown, root=screen)
        self.assertFalse(self.label_shows(hidden, screen), f"{hidden!r} gives the answer away")
        next_number = program.find("push button", "Next Number", root=screen)
        self.assertEqual(program.is_sensitive(next_number), not kind.next_waits, "Next Number while asking")
        self.assertEqual(self.label_shows(SCORE_CAPTIONS[0], screen), kind.scored, "score captions while asking")
        self.assertFalse(program.showing("text", "Correct answer", root=screen), "the correct answer shows early")

        answer_box = program.find("text", "Your answer", root=screen)
        self.assertEqual(program.read(answer_box), "")
        program.type_text(answer_box, typed)
        wait_until(lambda: program.read(answer_box) == typed, f"{typed!r} in the answer box")
        self.press("Check Answer", screen)
        feedback = wait_until(lambda: [text for text in (RIGHT, WRONG) if self.label_shows(text, screen)],
                              "the feedback text")
        self.assertEqual(program.read(program.find("text", "Correct answer", root=screen)), kind.right_answer(n))
        self.assertTrue(program.is_sensitive(program.find("push button", "Next Number", root=screen)))
        self.assertFalse(program.is_sensitive(program.find("push button", "Check Answer", root=screen)))
        self.assertEqual(program.read(answer_box), typed, "the learner's answer was changed")
        return feedback[0]

    def check_picture(self, screen, right):
        name = "Happy face: right answer" if right else "Sad face: wrong answer"
        self.program.find("image", name, root=screen)

    def run_round(self, key):
        kind = ANSWER_SCREENS[key]
        program = self.program
        screen = self.open_screen(kind.menu, kind.menu)
        program.find("label", "Number 0", root=screen)
        self.assertFalse(program.showing("text", "Your answer", root=screen), "the answer box shows at opening")
        self.assertFalse(program.showing("push button", "Check Answer", root=screen))

        self.assertEqual(self.answer(screen, kind, 1, kind.right_answer(1)), RIGHT)
        self.check_picture(screen, right=True)
        if kind.scored:
            self.assertEqual(self.score(screen), ["No. Right 1", "No.Wrong 0", "Total 1", "Percent 100"])
        else:
            self.assertFalse(self.label_shows(SCORE_CAPTIONS[0], screen), "a learn screen shows a score")

        self.assertEqual(self.answer(screen, kind, 2, kind.wrong_answer(2)), WRONG)
        self.check_picture(screen, right=False)
        if kind.scored:
            self.assertEqual(self.score(screen), ["No. Right 1", "No.Wrong 1", "Total 2", "Percent 50"])

            # Start Over empties the score; the counting starts again, and in order from 0.
            self.press("Start Over", screen)
            wait_until(lambda: self.score(screen) == ["", "", "", ""], "the score emptied by Start Over")
            self.assertFalse(program.showing("text", "Correct answer", root=screen))
            self.assertEqual(self.answer(screen, kind, 0, kind.right_answer(0)), RIGHT)
            self.assertEqual(self.score(screen), ["No. Right 1", "No.Wrong 0", "Total 1", "Percent 100"])

        program.press(program.find("menu item", "Exit"))
        program.gone("frame", kind.menu)
        program.find("menu item", "Learn Name")  # the main menu is back
        self.exit_and_check_files("a drill", added=["progress.db"])

    def test_learn_name(self):
        self.run_round("frmLearnName")

    def test_learn_number(self):
        self.run_round("frmLearnNumber")

    def test_test_name(self):
        self.run_round("frmTestName")

    def test_test_number(self):
        self.run_round("frmTestNumber")


class LearnNameAndNumberTest(DrillTestCase):
    CAPTION = "Learn Name &  Number"

    def open_learn_screen(self):
        screen = self.open_screen("Learn Name and Number", self.CAPTION)
        # Found once and then read afresh: looking through the hundred places of the panel at every step is slow.
        self.number_label = self.program.find("label", "Number 0", root=screen)
        self.next_button = self.program.find("push button", "Next Number", root=screen)
        return screen

    def next_number(self, n):
        """Next Number, waiting until the screen shows n: a press sent before the last one ended is lost."""
        self.program.press(self.next_button)
        wait_until(lambda: self.number_label.name == f"Number {n}", f"the number {n}")

    def counting_objects(self, screen):
        """The showing places of the panel that hold a picture."""
        return [node for node in self.program.showing("image", root=screen)
                if node.name.startswith("Counting object ")]

    def test_a_learn_round_in_order_and_mixed(self):
        program = self.program
        screen = self.open_learn_screen()
        program.find("label", "Name zero", root=screen)
        for n in (1, 2, 3):
            self.next_number(n)
            program.find("label", f"Name {NAMES[n]}", root=screen)
            self.assertTrue(program.is_sensitive(program.find("push button", "Next Number", root=screen)))
        self.assertFalse(program.showing("text", root=screen), "a text box shows on the learn screen")
        self.assertFalse(program.showing("push button", "Check Answer", root=screen))
        self.assertFalse(self.label_shows(SCORE_CAPTIONS[0], screen))

        program.press(program.find("radio button", "Mixed", root=screen))
        wait_until(lambda: program.is_checked(program.find("radio button", "Mixed", root=screen)), "Mixed chosen")
        # After Start Over an in-order step gives 0; a mixed pick never does.
        start_over = program.find("push button", "Start Over", root=screen)
        picks = []
        for _ in range(5):
            program.press(start_over)
            wait_until(lambda: self.number_label.name == "Number", "the number emptied by Start Over")
            program.press(self.next_button)
            shown = wait_until(lambda: re.fullmatch(r"Number (\d+)", self.number_label.name), "a mixed pick")
            picks.append(int(shown.group(1)))
        self.assertTrue(all(1 <= n <= 10 for n in picks), f"mixed picks outside 1 to 10: {picks}")

        program.press(program.find("menu item", "Exit"))
        program.gone("frame", self.CAPTION)
        self.exit_and_check_files("a drill")

    def test_the_counting_panel_shows_as_many_pictures_as_the_number(self):
        program = self.program
        screen = self.open_learn_screen()
        program.find("panel", "Counting Objects", root=screen)
        self.assertEqual(self.counting_objects(screen), [], "pictures at opening")

        for n in range(1, 8):
            self.next_number(n)
        seven = self.counting_objects(screen)
        self.assertEqual([node.name for node in seven], [f"Counting object {k}" for k in range(1, 8)])
        # One row: five pictures, the gap, then two more.
        self.assertEqual(len({extents(node).y for node in seven}), 1)
        lefts = [extents(node).x for node in seven]
        steps = [b - a for a, b in zip(lefts, lefts[1:])]
        self.assertEqual(steps[4], 2 * steps[0], f"no gap after the fifth picture: {lefts}")

        program.press(program.find("radio button", "0 - 50 ", root=screen))
        wait_until(lambda: program.is_checked(program.find("radio button", "0 - 50 ", root=screen)), "0 - 50 chosen")
        for n in range(8, 24):
            self.next_number(n)
        rows = {}
        for node in self.counting_objects(screen):
            rows.setdefault(extents(node).y, []).append(node)
        self.assertEqual([len(row) for _, row in sorted(rows.items())], [10, 10, 3])

        # Start Over empties the panel; the smaller number after it leaves no picture of the larger one.
        self.press("Start Over", screen)
        wait_until(lambda: not self.counting_objects(screen), "the panel emptied by Start Over")
        self.next_number(0)
        self.assertEqual(self.counting_objects(screen), [])
        self.next_number(1)
        self.assertEqual([node.name for node in self.counting_objects(screen)], ["Counting object 1"])

        program.press(program.find("menu item", "Exit"))
        program.gone("frame", self.CAPTION)
        self.exit_and_check_files("a drill")


if __name__ == "__main__":
    unittest.main()
