"""A program folder copied elsewhere still speaks with the sound settings it was built with.

The first sound settings hold the XP choice, which plays through the folder's player
script: the program looks for it by its bare name in its own folder wherever that
folder lies. The script then plays
through the sound server's player it finds in PATH: here a stand-in that records its
arguments and which script started it.
"""

import os
import shutil
import stat
import tempfile
import unittest

from tallybird_e2e import XP_SETTINGS, ProgramTestCase, after_late_starts, wait_until


class ServerPlayerStandIn:
    """A `paplay` first in PATH: each start logs the script that started it and its arguments."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="tallybird-standin-")
        self.log = os.path.join(self.folder, "starts.txt")
        path = os.path.join(self.folder, "paplay")
        with open(path, "w") as f:
            f.write("#!/bin/sh\n"
                    "{ echo start\n"
                    "  printf 'script %s\\n' \"$(tr '\\0' '\\n' < /proc/$PPID/cmdline | sed -n 2p)\"\n"
                    "  for a in \"$@\"; do printf 'argument %s\\n' \"$a\"; done\n"
                    f"}} >> '{self.log}'\n")
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)

    def starts(self):
        """(script, arguments) of every start so far."""
        if not os.path.exists(self.log):
            return []
        starts = []
        with open(self.log) as f:
            for line in f.read().splitlines():
                if line == "start":
                    starts.append(("", []))
                elif line.startswith("script "):
                    starts[-1] = (line.removeprefix("script "), starts[-1][1])
                else:
                    starts[-1][1].append(line.removeprefix("argument "))
        return starts

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class MovedFolderTest(ProgramTestCase):
    # Somewhere else than the build put it, blanks in the path.
    program_folder_inside = "Moved Programs/Tally bird"

    def test_a_click_starts_the_player_script_of_the_moved_folder(self):
        self.accept_agreement_beforehand()
        self.assertEqual(self.folder.read("version.dat"), XP_SETTINGS,
                         "these are not the sound settings a build writes")
        standin = ServerPlayerStandIn()
        self.addCleanup(standin.remove)
        before = self.folder.snapshot()
        program = self.start({"PATH": standin.folder + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")})

        _, number = program.learn_name_and_number_at(7)
        program.click(number)

        # Complete once its one argument is logged.
        starts = wait_until(lambda: [start for start in standin.starts() if start[1]], "the sound server's player")
        self.assertEqual(starts, [(self.folder.file("tallybird-play"), [self.folder.file("7.wav")])])
        self.assertEqual(program.showing("alert"), [], "a message box showed")
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Learn Name &  Number")
        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.folder.snapshot(), before, "the folder changed")
        self.assertEqual(len(after_late_starts(standin.starts)), 1, "the player was started more often than clicked")


if __name__ == "__main__":
    unittest.main()
