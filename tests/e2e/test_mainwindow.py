"""The main window: its menu and Exit."""

import unittest

from tallybird_e2e import ProgramTestCase

MAIN_MENU = ["Help", "SetUp", "Learn Name and Number", "Learn Name", "Learn Number", "Test Name",
             "Test Number", "Progress", "About", "Exit"]


class MainWindowTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.accept_agreement_beforehand()

    def test_the_menu_bar_holds_the_ten_commands_in_order(self):
        program = self.start()
        program.find("menu item", "Exit")
        bar = program.find("menu bar", "")
        items = program.showing("menu item", root=bar)
        self.assertEqual([item.name for item in items], MAIN_MENU)
        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)

    def test_exit_ends_the_program_and_writes_nothing(self):
        before = self.folder.snapshot()
        program = self.start()
        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.folder.snapshot(), before)


if __name__ == "__main__":
    unittest.main()
