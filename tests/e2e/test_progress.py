"""What each learner knows: answers checked on Test Name are kept, shown on the Progress screen after a restart
too, and written for the teacher from the command line."""

import csv
import os
import subprocess
import unittest

from tallybird_e2e import MainWindowTestCase

# What is typed for the numbers 1, 2 and 3, and how each cell of the names then reads.
ANSWERS = [(1, "one"), (2, "Two"), (3, "three")]
CELLS = ["1, one: learning, 1 of 1 right", "2, two: missed, 0 of 1 right", "3, three: learning, 1 of 1 right",
         "4, four: not asked yet"]


class ProgressTest(MainWindowTestCase):
    def read_cells(self):
        """The first cells of the names' grid, as a screen reader names them."""
        program = self.program
        program.press(program.find("menu item", "Progress"))
        screen = program.find("frame", "Progress")
        grid = program.find("panel", "Names", root=screen)
        names = [program.find("push button", name, root=grid).name for name in CELLS]
        program.find("label", "Known: 0 of 101", root=grid)
        program.press(program.find("menu item", "Exit"))
        program.gone("frame", "Progress")
        return names

    def export(self, path):
        return subprocess.run([self.folder.file("tallybird"), "--export-progress", path], cwd=self.folder.path,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              timeout=60)

    def test_answers_are_kept_shown_and_exported(self):
        self.program.answer_on_test_name(ANSWERS)
        self.assertEqual(self.read_cells(), CELLS)
        self.exit_and_check_files("three answers", added=["progress.db"])
        self.assertEqual(os.stat(self.folder.file("progress.db")).st_mode & 0o777, 0o600)

        # Started again, the picture is the same.
        self.program = self.start()
        self.assertEqual(self.read_cells(), CELLS)
        self.program.press(self.program.find("menu item", "Exit"))
        self.assertEqual(self.program.wait_exit(), 0)

        # The teacher's file from the command line, without a window.
        target = os.path.join(self.folder.path, "for the teacher.csv")
        done = self.export(target)
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        with open(target, newline="") as f:
            rows = list(csv.reader(f))
        self.assertEqual(rows[0], ["number", "name", "skill", "asked", "right", "wrong", "last_answer", "state",
                                   "language"])
        self.assertEqual(len(rows), 1 + 202)
        by_key = {(row[0], row[2]): row for row in rows[1:]}
        for (n, _typed), state, right in zip(ANSWERS, ["learning", "missed", "learning"], ["1", "0", "1"]):
            row = by_key[(str(n), "name")]
            self.assertEqual(row[:6] + row[7:], [str(n), row[1], "name", "1", right, str(1 - int(right)), state, "en"])
            self.assertRegex(row[6], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$")
            self.assertEqual(by_key[(str(n), "number")][3:], ["0", "0", "0", "", "not asked yet", "en"])
        self.assertEqual(by_key[("3", "name")][1], "three")

        # A file that cannot be written: said on standard error, naming it; nothing written.
        nowhere = os.path.join(self.folder.path, "no such folder", "x.csv")
        failed = self.export(nowhere)
        self.assertEqual(failed.returncode, 2)
        self.assertIn(nowhere, failed.stderr)
        self.assertFalse(os.path.exists(os.path.dirname(nowhere)))


if __name__ == "__main__":
    unittest.main()
