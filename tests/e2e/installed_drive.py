"""Two users of one installation of Tallybird, driven through its accessibility tree.

Run by installed_run.py as an ordinary user, in a mount namespace where the unpacked
package (TALLYBIRD_INSTALLED_ROOT) is read-only. HOME is the first user's home,
TALLYBIRD_SECOND_HOME the second's; TALLYBIRD_STANDIN_BIN comes first in PATH and
holds the stand-in for the sound server's player that the installed player script
finds. The tests run in the order of their names: the second user comes after the first.
"""

import os
import unittest

from tallybird_e2e import Program, RecordingPlayer, wait_until

ROOT = os.environ.get("TALLYBIRD_INSTALLED_ROOT", "")
INSTALLATION = os.path.join(ROOT, "usr/share/tallybird")
EXECUTABLE = os.path.join(ROOT, "usr/bin/tallybird")
ACCEPT = "I accept terms of the  License."
LOCATION_TITLE = "Music Player Name and Location "


def user_folder(home):
    return os.path.join(home, ".local/share/tallybird")


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Home:
    """A user's home, the working folder a desktop starts the program in."""

    def __init__(self, path):
        self.path = path

    def data(self, name):
        """A file of the user's own folder of data files."""
        return os.path.join(user_folder(self.path), name)


class InstalledProgramTest(unittest.TestCase):
    def setUp(self):
        if not os.access(EXECUTABLE, os.X_OK):
            self.fail(f"no installed program at {EXECUTABLE}")
        self.assertNotEqual(os.geteuid(), 0, "the installed program must run as an ordinary user")

    def start(self, home, environment=None) -> Program:
        program = Program(home, {"HOME": home.path, **(environment or {})}, executable=EXECUTABLE)
        self.addCleanup(program.close)
        return program

    def exit(self, program):
        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)

    def test_1_first_user(self):
        home = Home(os.environ["HOME"])
        self.assertFalse(os.path.exists(user_folder(home.path)), "the user folder exists before the first start")
        installed_names = read(os.path.join(INSTALLATION, "numbers.dat"))
        seven = [os.path.join(INSTALLATION, "7.wav")]

        # The first start shows the agreement; accepting it is recorded in the user's own folder.
        program = self.start(home)
        program.find("text", "License agreement text")
        self.assertEqual(read(home.data("agree.dat")), b"no\r\n")
        program.press(program.find("radio button", ACCEPT))
        program.press(program.find("push button", "Next >"))
        program.find("menu item", "Exit")
        self.assertEqual(read(home.data("agree.dat")), b"yes\r\n")
        # The main window's load took the user's own copies of the name list and the sound settings.
        self.assertEqual(read(home.data("numbers.dat")), installed_names)
        self.assertEqual(read(home.data("version.dat")),
                         b"c:\\program files\\windows media player\\wmplayer.exe \r\n 2 \r\n")

        # The first settings' XP choice plays through the installed script, which plays
        # through the sound server's player it finds: a stand-in that records what it is given.
        server_player = RecordingPlayer(os.path.join(os.environ["TALLYBIRD_STANDIN_BIN"], "paplay"))
        self.addCleanup(server_player.remove)
        drill, number = program.learn_name_and_number_at(7)
        program.click(number)
        self.assertEqual(server_player.wait_starts(1), [seven])
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Learn Name &  Number")
        self.exit(program)

        # The next start skips the agreement. The Learn Name screen rebuilds the user's name list.
        names = installed_names.split(b"\r\n")
        names[7] = b"SEVEN"
        with open(home.data("numbers.dat"), "wb") as f:
            f.write(b"\r\n".join(names))
        program = self.start(home)
        program.find("menu item", "Exit")
        self.assertEqual(program.showing("radio button", ACCEPT), [], "the agreement showed again")
        program.press(program.find("menu item", "Learn Name"))
        program.find("frame", "Learn Name")
        wait_until(lambda: read(home.data("numbers.dat")) == installed_names, "the rebuilt name list")
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Learn Name")

        # A player of the test's own, stored by the set-up screen in the user's sound settings,
        # is started on the installed sound files.
        player = RecordingPlayer(os.path.join(os.environ["TMPDIR"], "record player"))
        self.addCleanup(player.remove)
        program.press(program.find("menu item", "SetUp"))
        screen = program.find("frame", "SetUp")
        self.assertTrue(program.is_checked(program.find("radio button", "XP (Windows Media Player)", root=screen)))
        self.assertEqual(program.showing("dialog", LOCATION_TITLE), [], "the stored XP choice asked for a location")
        program.press(program.find("radio button", "Sound Off", root=screen))
        message = program.find("alert", "Tallybird")
        program.find("label", "The Sound is Off", root=message)
        program.press(program.find("push button", "OK", root=message))
        program.gone("label", "The Sound is Off")
        program.press(program.find("radio button", "Location of Music Program", root=screen))
        program.answer_input(LOCATION_TITLE, player.path)
        program.press(program.find("push button", "Sound Test", root=screen))
        self.assertEqual(player.wait_starts(1), [[os.path.join(INSTALLATION, "soundok.wav")]])
        question = program.find("alert", "Tallybird")
        program.find("label", "Did you hear sound?", root=question)
        program.press(program.find("push button", "Yes", root=question))
        program.gone("label", "Did you hear sound?")
        self.assertEqual(read(home.data("version.dat")), player.path.encode() + b"\r\n 22 \r\n")
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "SetUp")
        drill, number = program.learn_name_and_number_at(7)
        program.click(number)
        self.assertEqual(player.wait_starts(2)[1:], [seven])
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Learn Name &  Number")

        # A checked answer is kept in the user's own journal, which no other user may read.
        program.press(program.find("menu item", "Test Name"))
        test = program.find("frame", "Test Name")
        program.press(program.find("push button", "Next Number", root=test))
        program.find("label", "Number 1", root=test)
        program.type_text(program.find("text", "Your answer", root=test), "one")
        wait_until(lambda: program.read(program.find("text", "Your answer", root=test)) == "one", "the answer typed")
        program.press(program.find("push button", "Check Answer", root=test))
        program.find("text", "Correct answer", root=test)
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Test Name")
        self.exit(program)

        self.assertEqual(len(server_player.starts()), 1, "the first player was started after the choice changed")
        self.assertEqual(sorted(os.listdir(user_folder(home.path))),
                         ["agree.dat", "numbers.dat", "progress.db", "version.dat"])
        self.assertEqual(os.stat(home.data("progress.db")).st_mode & 0o777, 0o600)
        self.assertEqual(os.stat(user_folder(home.path)).st_mode & 0o777, 0o700)

    def test_2_second_user(self):
        first = Home(os.environ["HOME"])
        second = Home(os.environ["TALLYBIRD_SECOND_HOME"])
        accepted = read(first.data("agree.dat"))
        self.assertEqual(accepted, b"yes\r\n", "the first user's acceptance is not there")

        program = self.start(second)
        licence = program.read(program.find("text", "License agreement text"))
        self.assertTrue(licence.startswith("TALLYBIRD SOFTWARE LICENSE AGREEMENT"), licence[:80])
        self.assertEqual(program.showing("menu item"), [], "the main window opened without acceptance")
        self.assertEqual(read(second.data("agree.dat")), b"no\r\n")
        program.press(program.find("push button", "Cancel"))
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(read(first.data("agree.dat")), accepted)


    def test_3_second_user_in_french(self):
        # The installed program speaks the desktop's language, from the agreement on; the numbers stay English.
        second = Home(os.environ["TALLYBIRD_SECOND_HOME"])
        program = self.start(second, {"LANGUAGE": "fr"})
        # The licence too, and it names the French captions the reader is to choose.
        licence = program.read(program.find("text", "Texte du contrat de licence"))
        self.assertTrue(licence.startswith("CONTRAT DE LICENCE DU LOGICIEL TALLYBIRD"), licence[:80])
        self.assertIn("J'accepte les termes de la licence.", licence)
        program.press(program.find("radio button", "J'accepte les termes de la licence."))
        program.press(program.find("push button", "Suivant >"))
        program.press(program.find("menu item", "Test des noms"))
        test = program.find("frame", "Test des noms")
        program.press(program.find("push button", "Suivant", root=test))
        program.find("label", "Nombre 1", root=test)
        answer = program.find("text", "Ta réponse", root=test)
        program.type_text(answer, "one")
        wait_until(lambda: program.read(answer) == "one", "the answer typed")
        program.press(program.find("push button", "Vérifier", root=test))
        program.find("label", "Très bien, bonne réponse\u00a0!", root=test)
        self.assertEqual(program.read(program.find("text", "Bonne réponse", root=test)), "one")
        program.press(program.find("menu item", "Quitter"))
        program.gone("frame", "Test des noms")
        program.press(program.find("menu item", "Quitter"))
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(read(second.data("agree.dat")), b"yes\r\n")

if __name__ == "__main__":
    unittest.main()
