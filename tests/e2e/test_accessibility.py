"""Every control a person can use has a name a screen reader can speak."""

import os
import unittest

from tallybird_e2e import ProgramTestCase, wait_until

DRILLS = [  # main menu command, window caption, what the answer box asks for the first number
    ("Learn Name and Number", "Learn Name &  Number", None),
    ("Learn Name", "Learn Name", "one"),
    ("Learn Number", "Learn Number", "1"),
    ("Test Name", "Test Name", "one"),
    ("Test Number", "Test Number", "1"),
]
LOCATION_TITLE = "Music Player Name and Location "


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


class EveryScreenWalkTest(ProgramTestCase):
    """Opens every screen and every message and input box a person meets, and looks for unnamed controls."""

    def setUp(self):
        super().setUp()
        self.accept_agreement_beforehand()
        # A typed location, asked for as the set-up screen opens; and no player script, so that
        # the XP choice, which plays through it, cannot start and its failure message shows too.
        self.folder.write("version.dat", b"/nonexistent/player\r\n 22 \r\n")
        os.remove(self.folder.file("tallybird-play"))
        # No system-information tool is named: System Info... shows its message.
        self.program = self.start({"TALLYBIRD_MACHINE_SETTINGS": self.folder.file("no-machine-settings.ini")})
        self.unnamed = {}

    def look(self, where):
        """Records the unnamed controls showing now."""
        found = self.program.unnamed_controls()
        if found:
            self.unnamed[where] = found

    def answer_box(self, role, title, text, button):
        """Waits for a message or input box holding a text, looks at it and answers with a button."""
        program = self.program

        def saying():
            return [label for label in program.showing("label") if text in label.name]

        box = wait_until(saying, f"a box saying {text!r}")[0].parent
        self.assertEqual((box.getRoleName(), box.name), (role, title))
        self.look(f"{role} {text!r}")
        program.press(program.find("push button", button, root=box))
        wait_until(lambda: not saying(), f"the box saying {text!r} to close")

    def check_link(self, screen, address):
        """A web link is heard as a link, named by its address, saying where it leads, and can be pressed."""
        link = self.program.find("link", address, root=screen)
        self.assertIn(address, link.description)
        action = link.queryAction()
        self.assertIn("Press", [action.getName(i) for i in range(action.nActions)])

    def test_every_screen(self):
        program = self.program
        for command, caption, answer in DRILLS:
            program.press(program.find("menu item", command))
            drill = program.find("frame", caption)
            program.press(program.find("push button", "Next Number", root=drill))
            if answer is None:
                program.find("image", "Counting object 1", root=drill)
            else:
                program.type_text(program.find("text", "Your answer", root=drill), answer)
                program.press(program.find("push button", "Check Answer", root=drill))
                program.find("text", "Correct answer", root=drill)
            self.look(caption)
            program.press(program.find("menu item", "Help"))
            program.find("menu item", "Exit")
            program.gone("menu item", "Help")
            self.look(f"the help of {caption}")
            program.press(program.find("menu item", "Exit"))
            program.find("menu item", "Help")
            program.press(program.find("menu item", "Exit"))
            program.gone("frame", caption)

        program.press(program.find("menu item", "Help"))
        general_help = program.find("frame", "Help 1 -- General Information")
        self.look("the general help")
        self.check_link(general_help, "https://tallybird.example.org/software")
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Help 1 -- General Information")

        program.press(program.find("menu item", "SetUp"))
        self.answer_box("dialog", LOCATION_TITLE, "Please input the name and location", "Cancel")
        setup = program.find("frame", "SetUp")
        self.look("SetUp")
        program.press(program.find("radio button", "Sound Off", root=setup))
        self.answer_box("alert", "Tallybird", "The Sound is Off", "OK")
        program.press(program.find("radio button", "XP (Windows Media Player)", root=setup))
        program.press(program.find("push button", "Sound Test", root=setup))
        self.answer_box("alert", "Tallybird", "Check the SetUp Program for the proper path", "OK")
        self.answer_box("alert", "Tallybird", "Did you hear sound?", "No")
        # No restores the stored choice, a typed location, which is asked for again.
        self.answer_box("dialog", LOCATION_TITLE, "Please input the name and location", "Cancel")
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "SetUp")

        program.press(program.find("menu item", "About"))
        about = program.find("frame", "About Tallybird")
        self.look("About")
        self.check_link(about, "https://tallybird.example.org/")
        program.press(program.find("push button", "System Info...", root=about))
        self.answer_box("alert", "Tallybird", "System Information Is Unavailable At This Time", "OK")
        program.press(program.find("push button", "OK", root=about))
        program.gone("frame", "About Tallybird")

        program.press(program.find("menu item", "Progress"))
        progress = program.find("frame", "Progress")
        # One answered right on each of Learn Name and Test Name.
        names = program.find("panel", "Names", root=progress)
        program.find("push button", "1, one: learning, 2 of 2 right", root=names)
        self.look("Progress")
        program.press(program.find("push button", "Forget my answers…", root=progress))
        self.answer_box("alert", "Tallybird", "Forget every answer", "No")
        program.press(program.find("menu item", "Help"))
        program.find("frame", "Help Progress")
        self.look("the help of Progress")
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Help Progress")
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Progress")

        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.unnamed, {}, "controls without an accessible name, by where they showed")


if __name__ == "__main__":
    unittest.main()
