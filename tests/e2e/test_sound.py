"""The set-up screen stores a player of the test's own, and a click on a number starts it on the number's file."""

import unittest

from tallybird_e2e import XP_SETTINGS, ProgramTestCase, RecordingPlayer, after_late_starts

LOCATION_TITLE = "Music Player Name and Location "
LOCATION_OPTION = "Location of Music Program"


class SoundSetUpTest(ProgramTestCase):
    # Blanks in the folder's path: the player's location and the sound file's path must each stay one.
    program_folder_inside = "Learning Programs/Tally bird"

    def test_a_stored_player_is_started_on_the_file_of_the_clicked_number(self):
        self.accept_agreement_beforehand()
        # The installation's first settings hold the XP choice.
        self.assertEqual(self.folder.read("version.dat"), XP_SETTINGS)
        player = RecordingPlayer(self.folder.file("record player"))
        self.addCleanup(player.remove)
        before = self.folder.snapshot()
        program = self.start()

        # The screen opens with the XP choice selected and asks for nothing.
        program.press(program.find("menu item", "SetUp"))
        screen = program.find("frame", "SetUp")
        self.assertTrue(program.is_checked(program.find("radio button", "XP (Windows Media Player)", root=screen)))
        self.assertEqual(program.showing("dialog", LOCATION_TITLE), [], "the XP choice asked for a location")
        location = program.find("radio button", LOCATION_OPTION, root=screen)

        # Choosing an option runs its choice: Sound Off says so; the location is asked for.
        program.press(program.find("radio button", "Sound Off", root=screen))
        message = program.find("alert", "Tallybird")
        program.find("label", "The Sound is Off", root=message)
        program.press(program.find("push button", "OK", root=message))
        program.gone("label", "The Sound is Off")
        program.press(location)
        prompt = program.find("dialog", LOCATION_TITLE)
        self.assertTrue(any(label.name.startswith("Please input the name and location of your music player")
                            for label in program.showing("label", root=prompt)))
        program.answer_input(LOCATION_TITLE, player.path)
        program.press(program.find("push button", "Sound Test", root=screen))
        self.assertEqual(player.wait_starts(1), [[self.folder.file("soundok.wav")]])
        question = program.find("alert", "Tallybird")
        program.find("label", "Did you hear sound?", root=question)
        program.press(program.find("push button", "Yes", root=question))
        program.gone("label", "Did you hear sound?")
        self.assertEqual(self.folder.read("version.dat"), player.path.encode() + b"\r\n 22 \r\n")
        self.assertTrue(program.is_checked(program.find("radio button", LOCATION_OPTION, root=screen)))
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "SetUp")

        # The number label, the name label and a counting picture all speak the number on show.
        drill, number = program.learn_name_and_number_at(7)
        seven = [self.folder.file("7.wav")]
        program.click(number)
        self.assertEqual(player.wait_starts(2)[1:], [seven])
        program.click(program.find("label", "Name seven", root=drill))
        program.click(program.find("image", "Counting object 3", root=drill))
        self.assertEqual(player.wait_starts(4)[1:], [seven, seven, seven])

        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Learn Name &  Number")
        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)
        after = self.folder.snapshot()
        after.pop("version.dat")
        before.pop("version.dat")
        self.assertEqual(after, before, "a file other than version.dat changed")
        self.assertEqual(len(after_late_starts(player.starts)), 4, "the player was started more often than clicked")


if __name__ == "__main__":
    unittest.main()
