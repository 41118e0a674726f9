"""Every control a person can use has a name a screen reader can speak."""

import unittest

from tallybird_e2e import ENGLISH_NAMES, EveryScreenWalk, ProgramTestCase


class AccessibleNamesTest(ProgramTestCase):
    def test_the_agreement_screen(self):
        program = self.start()
        program.find("push button", "Next >")
        self.assert_every_control_named(program)

    def test_the_main_window_with_the_welcome_screen(self):
        self.accept_agreement_beforehand()
        program = self.start()
        program.find("menu item", "Exit")
        self.assert_every_control_named(program)
        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)


class EveryScreenWalkTest(EveryScreenWalk):
    """Opens every screen and every message and input box a person meets, and looks for unnamed controls."""

    def setUp(self):
        super().setUp()
        self.start_walk()
        self.unnamed = {}

    def look(self, where):
        """Records the unnamed controls showing now."""
        found = self.program.unnamed_controls()
        if found:
            self.unnamed[where] = found

    def test_every_screen(self):
        self.walk(ENGLISH_NAMES)
        self.assertEqual(self.unnamed, {}, "controls without an accessible name, by where they showed")


if __name__ == "__main__":
    unittest.main()
