"""The start of the program: the agreement, and a start-up file it cannot use."""

import pathlib
import re
import subprocess
import unittest

from tallybird_e2e import ProgramTestCase

ACCEPT = "I accept terms of the  License."
REFUSE = "I do not accept terms of the  License."
DESKTOP_ENTRY = pathlib.Path(__file__).resolve().parents[2] / "packaging" / "org.example.tallybird.desktop.in"


def window_properties(title):
    """xprop's lines for the class and the icons of each shown window of that title."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                           capture_output=True, text=True)
    # The icons' pictures drawn in characters aside: the line of the property and each size.
    return ["\n".join(line for line in subprocess.run(["xprop", "-id", window, "WM_CLASS", "_NET_WM_ICON"],
                                                      capture_output=True, text=True, check=True).stdout.splitlines()
                      if "(" in line)
            for window in found.stdout.split()]


class AgreementTest(ProgramTestCase):
    def assert_taskbar_shows_our_icon(self, title):
        """The window carries the icon, and its class is the one the desktop entry names."""
        startup_class = re.search(r"^StartupWMClass=(.+)$", DESKTOP_ENTRY.read_text(), re.MULTILINE)
        self.assertIsNotNone(startup_class, f"{DESKTOP_ENTRY} names no StartupWMClass")
        windows = window_properties(title)
        self.assertEqual(len(windows), 1, f"windows titled {title}: {windows}")
        self.assertIn(f'WM_CLASS(STRING) = "tallybird", "{startup_class.group(1)}"', windows[0])
        self.assertRegex(windows[0], r"_NET_WM_ICON\(CARDINAL\) = \s*Icon \(\d+ x \d+\)", "the window carries no icon")

    def test_accepting_records_yes_and_the_next_start_skips_the_agreement(self):
        before = self.folder.snapshot()
        program = self.start()
        program.window("License")
        self.assert_taskbar_shows_our_icon("License")
        text = program.find("text", "License agreement text")
        shown_lines = program.read(text).replace("\r\n", "\n").splitlines()
        self.assertEqual(shown_lines, before["license.txt"].decode().replace("\r\n", "\n").splitlines())

        program.press(program.find("radio button", ACCEPT))
        program.press(program.find("push button", "Next >"))
        program.window("Tallybird - [Welcome]")
        program.find("menu item", "Exit")
        program.gone("radio button", ACCEPT)
        self.assert_taskbar_shows_our_icon("Tallybird - [Welcome]")
        self.assertEqual(self.folder.read("agree.dat"), b"yes\r\n")
        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)

        again = self.start()
        again.window("Tallybird - [Welcome]")
        again.find("menu item", "Exit")
        self.assertEqual(again.showing("radio button"), [], "the agreement showed again")
        again.press(again.find("menu item", "Exit"))
        self.assertEqual(again.wait_exit(), 0)
        after = self.folder.snapshot()
        self.assertEqual(after.pop("agree.dat"), b"yes\r\n")
        before.pop("agree.dat")
        self.assertEqual(after, before, "a file other than agree.dat changed")

    def test_not_accepting_ends_the_program_and_the_next_start_asks_again(self):
        ways = {
            "refuse, then Next >": [("radio button", REFUSE), ("push button", "Next >")],
            "no option, Next >": [("push button", "Next >")],
            "Cancel": [("radio button", ACCEPT), ("push button", "Cancel")],
        }
        before = self.folder.snapshot()
        for way, presses in ways.items():
            with self.subTest(way):
                program = self.start()
                for role, name in presses:
                    program.press(program.find(role, name))
                self.assertEqual(program.wait_exit(), 0)
                self.assertEqual(self.folder.snapshot(), before, "the folder changed")

        again = self.start()
        again.find("radio button", ACCEPT)
        self.assertEqual(again.showing("menu item"), [], "the main window opened without acceptance")


class StartupFileTest(ProgramTestCase):
    def test_a_name_file_of_50_entries_gives_a_message_and_exit_status_1(self):
        self.accept_agreement_beforehand()
        names = self.folder.read("numbers.dat").split(b"\r\n")
        self.folder.write("numbers.dat", b"\r\n".join(names[:50]) + b"\r\n")
        before = self.folder.snapshot()

        program = self.start()
        box = program.find("alert", "Tallybird")
        texts = [program.read(label) for label in program.showing("label", root=box)]
        self.assertTrue(any('"numbers.dat"' in t and "50 entries" in t for t in texts), texts)
        self.assertEqual(program.showing("menu item"), [], "the main window opened")
        program.press(program.find("push button", "OK"))
        self.assertEqual(program.wait_exit(), 1)
        self.assertEqual(self.folder.snapshot(), before)


if __name__ == "__main__":
    unittest.main()
