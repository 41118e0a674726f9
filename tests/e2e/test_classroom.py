"""A classroom's answers in one place: learners on their own computers answer on Test Name, and the school's
PostgreSQL server (a throwaway cluster, tests/support/pgcluster.sh) holds every answer under the name of the role
that sent it. Each learner is played by a program folder and a home of their own, logging in as their role through
PGUSER, the way libpq picks the role of the user logged in to the computer."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pgcluster import Cluster  # noqa: E402
from tallybird_e2e import Program, ProgramFolder, wait_until  # noqa: E402

SQL_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "classroom", "classroom.sql")
ANSWERS = [(1, "one"), (2, "Two"), (3, "three")]


class ClassroomTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cluster = Cluster(SQL_FILE).start()
        cls.no_system_file = tempfile.mkdtemp(prefix="tallybird-nosysconf-")

    @classmethod
    def tearDownClass(cls):
        cls.cluster.remove()
        os.rmdir(cls.no_system_file)

    def learner(self, role, service=True):
        """A program folder and a home of the learner's own, and the environment their program starts with."""
        folder = ProgramFolder()
        self.addCleanup(folder.remove)
        folder.write("agree.dat", b"yes\r\n")
        home = tempfile.mkdtemp(prefix=f"tallybird-home-{role}-")
        self.addCleanup(os.rmdir, home)
        environment = {"HOME": home, "PGUSER": role, "PGSYSCONFDIR": self.no_system_file,
                       "PGSERVICEFILE": self.cluster.service_file if service else os.path.join(home, "none.conf")}
        return folder, environment

    def start(self, folder, environment):
        program = Program(folder, environment)
        self.addCleanup(program.close)
        return program

    def on_server(self, learner):
        return self.cluster.query("admin", "SELECT number, typed, \"right\", screen, language FROM tallybird.answers "
                                           f"WHERE learner = '{learner}' ORDER BY number")

    def exit(self, program):
        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)

    def test_two_learners_answers_arrive_under_their_own_names(self):
        expected = [["1", "one", "t", "test-name", "en"], ["2", "Two", "f", "test-name", "en"],
                    ["3", "three", "t", "test-name", "en"]]
        for role in ("ana", "ben"):
            folder, environment = self.learner(role)
            program = self.start(folder, environment)
            program.answer_on_test_name(ANSWERS)
            wait_until(lambda: self.on_server(role) == expected, f"{role}'s three answers on the server",
                       explain=lambda: repr(self.on_server(role)))
            self.exit(program)
            self.assertEqual(program.stderr(), "")
        # What an inquisitive pupil tries with psql as herself.
        self.assertEqual(self.cluster.query("ana", "SELECT * FROM tallybird.answers WHERE learner = 'ben'"), [])
        status, _, err = self.cluster.psql(
            "ana", "INSERT INTO tallybird.answers(id, learner, at_utc, screen, number, typed, \"right\") "
                   "VALUES (gen_random_uuid(), 'ben', now(), 'test-name', 5, 'five', true)")
        self.assertNotEqual(status, 0)
        self.assertIn("row-level security", err)
        self.assertEqual(len(self.on_server("ben")), 3)

    def test_answers_kept_while_the_server_is_down_arrive_after_a_kill_and_a_new_start(self):
        folder, environment = self.learner("cara")
        self.cluster.stop()
        self.addCleanup(self.cluster.resume)
        program = self.start(folder, environment)
        program.answer_on_test_name(ANSWERS)
        line = "3 answers wait for the school's server: connection refused"
        program.press(program.find("menu item", "Progress"))
        program.find("label", line, root=program.find("frame", "Progress"))
        # Said once, with the count when it first failed.
        said = "for the school's server: connection refused\n"
        wait_until(lambda: said in program.stderr(), "the waiting answers on standard error")
        self.assertEqual(program.stderr().count(said), 1, program.stderr())
        program.process.kill()
        program.process.wait()
        self.cluster.resume()
        self.assertEqual(self.on_server("cara"), [])

        program = self.start(folder, environment)
        wait_until(lambda: len(self.on_server("cara")) == 3, "cara's three answers on the server after a new start",
                   explain=lambda: repr(self.on_server("cara")))
        self.exit(program)

    def test_without_the_service_nothing_connects(self):
        log = os.path.join(self.cluster.folder, "server.log")

        def connections():
            with open(log, errors="replace") as f:
                return f.read().count("connection received")

        before = connections()
        folder, environment = self.learner("tess", service=False)
        # Even with libpq's defaults pointing at the server, nothing may try it.
        environment.update({"PGHOST": self.cluster.folder, "PGDATABASE": "tallybird"})
        program = self.start(folder, environment)
        program.answer_on_test_name(ANSWERS)
        self.exit(program)
        self.assertEqual(connections(), before)
        self.assertTrue(os.path.exists(folder.file("progress.db")))


if __name__ == "__main__":
    unittest.main()
