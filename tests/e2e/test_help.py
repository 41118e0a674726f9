"""Every help screen from its command and back with Exit; the About screen and back with OK."""

import unittest

from tallybird_e2e import MainWindowTestCase, wait_until

# The screen a Help command is given on (main menu command, window caption), and the
# help screen it opens (window caption, one line it shows).
DRILL_HELP = [
    ("Learn Name and Number", "Learn Name &  Number", "Help Learn", "1. Select the range of numbers to be learned."),
    ("Learn Name", "Learn Name", "Help Name", "2. Type the name of the number in the box."),
    ("Learn Number", "Learn Number", "Help Number", "2. Type the number in the box."),
    ("Test Name", "Test Name", "Help Test Name", "2. Type the name in the box."),
    ("Test Number", "Test Number", "Help Test Number ", "2. Type the number in the box."),
]
HELP_TITLES = {"Help Learn": "Name Help", "Help Name": "Name Help", "Help Number": "Number Help",
               "Help Test Name": "Test Name Help", "Help Test Number ": "Test Number Help"}


class HelpAndAboutTest(MainWindowTestCase):
    def menu(self):
        bar = self.program.find("menu bar", "")
        return [item.name for item in self.program.showing("menu item", root=bar)]

    def check_help_and_exit(self, caption, line):
        """The help screen is in front with its line and the one-command menu; Exit closes it."""
        program = self.program
        help_screen = program.find("frame", caption)
        program.find("label", line, root=help_screen)
        if caption in HELP_TITLES:
            program.find("label", HELP_TITLES[caption], root=help_screen)
        wait_until(lambda: self.menu() == ["Exit"], f"the menu of {caption!r}")
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", caption)

    def test_the_main_help(self):
        program = self.program
        program.press(program.find("menu item", "Help"))
        self.check_help_and_exit("Help 1 -- General Information",
                                 "2. Select either the Demonstration or the Practice session.")
        wait_until(lambda: "About" in self.menu(), "the main menu back")
        program.find("frame", "Welcome")
        self.exit_and_check_files("help or About")

    def test_each_drill_screens_help_returns_to_the_drill_as_it_was(self):
        program = self.program
        for command, caption, help_caption, line in DRILL_HELP:
            with self.subTest(command):
                program.press(program.find("menu item", command))
                drill = program.find("frame", caption)
                program.press(program.find("push button", "Next Number", root=drill))
                program.find("label", "Number 1" if "Name" in command else "Name one", root=drill)
                program.press(program.find("menu item", "Help"))
                self.check_help_and_exit(help_caption, line)
                program.find("frame", caption)
                program.find("label", "Number 1" if "Name" in command else "Name one", root=drill)
                wait_until(lambda: self.menu() == ["Help", "Exit"], "the drill screen's menu back")
                program.press(program.find("menu item", "Exit"))
                program.gone("frame", caption)
        self.exit_and_check_files("help or About")

    def test_the_set_up_screens_help(self):
        program = self.program
        program.press(program.find("menu item", "SetUp"))
        # The installation's stored choice is the XP choice: the load asks for nothing.
        program.find("frame", "SetUp")
        program.press(program.find("menu item", "Help"))
        self.check_help_and_exit("Help Learn", "1. Select the range of numbers to be learned.")
        program.find("push button", "Sound Test", root=program.find("frame", "SetUp"))
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "SetUp")
        self.exit_and_check_files("help or About")

    def test_about_closes_the_welcome_screen_and_ok_brings_it_back(self):
        program = self.program
        welcome = program.find("frame", "Welcome")
        program.find("label", "Version 2.0.0", root=welcome)
        program.press(program.find("menu item", "About"))
        about = program.find("frame", "About Tallybird")
        program.find("label", "Version 2.0.0", root=about)
        program.find("label", "Tallybird", root=about)
        program.gone("frame", "Welcome")
        program.press(program.find("push button", "OK", root=about))
        program.gone("frame", "About Tallybird")
        welcome = program.find("frame", "Welcome")
        program.find("label", "Version 2.0.0", root=welcome)
        self.exit_and_check_files("help or About")


if __name__ == "__main__":
    unittest.main()
