"""The teacher's view of a class, through the accessibility tree: a learner answers on Test Name on her own
computer; her teacher starts the program on his, opens Progress, chooses the class, reads the learner's row as a
screen reader says it, and opens her grids. A learner starting the program sees no teacher's view. The school's
server is a throwaway cluster (tests/support/pgcluster.sh): ana and ben in class 3b, cara in 4a, tess teaches 3b."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pgcluster import Cluster  # noqa: E402
from tallybird_e2e import Program, ProgramFolder, wait_until  # noqa: E402

SQL_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "classroom", "classroom.sql")
ANSWERS = [(1, "one"), (2, "Two"), (3, "three")]
ANA = "ana: known 0 of 101, 1 missed, last answer today"


class ClassViewTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cluster = Cluster(SQL_FILE).start()
        # tess also teaches 4a, so that she has a class to choose.
        cls.cluster.query("admin", "SELECT tallybird.add_teacher('tess', '4a')")
        cls.no_system_file = tempfile.mkdtemp(prefix="tallybird-nosysconf-")

    @classmethod
    def tearDownClass(cls):
        cls.cluster.remove()
        os.rmdir(cls.no_system_file)

    def start_as(self, role):
        folder = ProgramFolder()
        self.addCleanup(folder.remove)
        folder.write("agree.dat", b"yes\r\n")
        home = tempfile.mkdtemp(prefix=f"tallybird-home-{role}-")
        self.addCleanup(os.rmdir, home)
        program = Program(folder, {"HOME": home, "PGUSER": role, "PGSYSCONFDIR": self.no_system_file,
                                   "PGSERVICEFILE": self.cluster.service_file})
        self.addCleanup(program.close)
        return program

    def exit(self, program):
        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)

    def test_a_learner_answers_and_her_teacher_reads_her_row_and_grids(self):
        ana = self.start_as("ana")
        ana.answer_on_test_name(ANSWERS)
        # A learner's Progress screen offers no class.
        ana.press(ana.find("menu item", "Progress"))
        progress = ana.find("frame", "Progress")
        ana.find("push button", "Forget my answers…", root=progress)
        wait_until(lambda: self.cluster.query("admin", "SELECT count(*) FROM tallybird.answers") == [["3"]],
                   "ana's three answers on the server")
        self.assertEqual(ana.showing("label", "Class:", root=progress), [])
        self.assertEqual(ana.showing("tree", "Learners", root=progress), [])
        ana.press(ana.find("menu item", "Exit"))
        ana.gone("frame", "Progress")
        self.exit(ana)

        tess = self.start_as("tess")
        tess.press(tess.find("menu item", "Progress"))
        progress = tess.find("frame", "Progress")
        # A combo box is named by what it shows; a person finds it by its caption.
        choice = tess.beside(tess.find("label", "Class:", root=progress), role="combo box")
        wait_until(lambda: tess.read(choice) == "3b", "class 3b chosen first", explain=lambda: tess.read(choice))
        table = tess.find("tree", "Learners", root=progress)
        # 4a holds cara; back to 3b by the keyboard, as a teacher chooses.
        tess.click(choice)
        tess.find("list item", "4a", root=progress)
        subprocess.run(["xdotool", "key", "--delay", "100", "Down", "Return"], check=True)
        tess.find("table cell", "cara: known 0 of 101, 0 missed, last answer never", root=table)
        tess.click(choice)
        tess.find("list item", "3b", root=progress)
        subprocess.run(["xdotool", "key", "--delay", "100", "Up", "Return"], check=True)
        row = tess.find("table cell", ANA, root=table)
        tess.find("table cell", "ben: known 0 of 101, 0 missed, last answer never", root=table)
        tess.find("list item", "2: 1 of 2", root=progress)

        tess.click(row)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        tess.find("label", "ana, as the learner sees it", root=progress)
        tess.find("push button", "2, two: missed, 0 of 1 right", root=progress)
        tess.find("push button", "1, one: learning, 1 of 1 right", root=progress)
        # Read-only: the only Forget showing is the teacher's own, below the view.
        self.assertEqual(len(tess.showing("push button", "Forget my answers…", root=progress)), 1)
        tess.press(tess.find("push button", "Back to the class", root=progress))
        tess.find("table cell", ANA, root=table)
        tess.press(tess.find("menu item", "Exit"))
        tess.gone("frame", "Progress")
        self.exit(tess)
        self.assertEqual(tess.stderr(), "")


if __name__ == "__main__":
    unittest.main()
