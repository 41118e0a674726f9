"""Every control a person can use has a name a screen reader can speak."""

import unittest

from tallybird_e2e import ProgramTestCase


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


if __name__ == "__main__":
    unittest.main()
