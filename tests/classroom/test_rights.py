"""The school's server decides who reads and writes which answers, whatever a program sends.

Each person is played the way an inquisitive pupil would try it: psql, logged in as their
own role, on a real PostgreSQL cluster set up with classroom.sql and its functions.
Learners ana and ben are in class 3b, cara in 4a; tess teaches 3b.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pgcluster import Cluster  # noqa: E402

SQL_FILE = os.environ.get("TALLYBIRD_CLASSROOM_SQL", "")

INSERT = (
    "INSERT INTO tallybird.answers(id, {learner_column}at_utc, screen, language, number, typed, \"right\") "
    "VALUES (gen_random_uuid(), {learner_value}now(), 'test-name', 'en', {number}, 'x', true)"
)


def insert(number, as_learner=None):
    if as_learner is None:
        return INSERT.format(learner_column="", learner_value="", number=number)
    return INSERT.format(learner_column="learner, ", learner_value=f"'{as_learner}', ", number=number)


class Rights(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cluster = Cluster(SQL_FILE).start()
        # Each learner's own answer, sent without a learner name as the program sends it.
        for role, number in (("ana", 1), ("ben", 2), ("cara", 3)):
            cls.cluster.query(role, insert(number))

    @classmethod
    def tearDownClass(cls):
        cls.cluster.remove()

    def numbers_seen_by(self, role, where=""):
        return sorted(int(n) for [n] in self.cluster.query(role, f"SELECT number FROM tallybird.answers {where}"))

    def test_the_server_names_the_learner(self):
        self.assertEqual(
            self.cluster.query("admin", "SELECT learner, number FROM tallybird.answers ORDER BY number"),
            [["ana", "1"], ["ben", "2"], ["cara", "3"]],
        )

    def test_who_reads_what(self):
        cases = {
            "a learner their own only": ("ana", "", [1]),
            "a learner asking for another's rows": ("ana", "WHERE learner = 'ben'", []),
            "another learner their own only": ("cara", "", [3]),
            "a teacher the learners of their class": ("tess", "", [1, 2]),
            "a teacher asking for another class's learner": ("tess", "WHERE learner = 'cara'", []),
        }
        for name, (role, where, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.numbers_seen_by(role, where), expected)

    def test_what_is_refused(self):
        cases = {
            "a learner inserting as another": ("ana", insert(50, as_learner="ben"), "row-level security"),
            "a learner changing an answer": ("ana", "UPDATE tallybird.answers SET \"right\" = false", "permission"),
            "a teacher inserting": ("tess", insert(51), "permission"),
            "a teacher deleting": ("tess", "DELETE FROM tallybird.answers", "permission"),
            "the owner changing an answer": ("admin", "UPDATE tallybird.answers SET number = 4", "never changed"),
            "a role in no group reading": ("outsider", "SELECT * FROM tallybird.answers", "permission"),
            "adding a learner who has no role": ("admin", "SELECT tallybird.add_learner('nobody_here', '3b')", "CREATE ROLE"),
            "an answer for a number beyond 100": ("ana", insert(101), "check constraint"),
        }
        self.cluster.query("admin", "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'outsider') "
                                    "THEN CREATE ROLE outsider LOGIN; END IF; END $$")
        for name, (role, sql, error) in cases.items():
            with self.subTest(name):
                status, _, err = self.cluster.psql(role, sql)
                self.assertNotEqual(status, 0, f"{role} was allowed: {sql}")
                self.assertIn(error, err)
        self.assertEqual(self.numbers_seen_by("admin"), [1, 2, 3])

    def test_a_learner_deletes_their_own_only(self):
        self.cluster.query("ben", insert(60))
        self.cluster.query("ana", "DELETE FROM tallybird.answers")
        self.assertEqual(self.numbers_seen_by("admin", "WHERE number = 60 OR learner <> 'ana'"), [2, 3, 60])
        self.cluster.query("admin", "INSERT INTO tallybird.answers(id, learner, at_utc, screen, number, typed, \"right\") "
                                    "VALUES (gen_random_uuid(), 'ana', now(), 'test-name', 1, 'x', true)")
        self.cluster.query("ben", "DELETE FROM tallybird.answers WHERE number = 60")

    def test_a_resent_answer_is_ignored(self):
        sent = ("INSERT INTO tallybird.answers(id, at_utc, screen, number, typed, \"right\") VALUES "
                "('6a1f0f4e-0000-4000-8000-000000000001', now(), 'test-number', 7, '7', true) "
                "ON CONFLICT (id) DO NOTHING")
        self.cluster.query("ben", sent)
        self.cluster.query("ben", sent)
        self.assertEqual(self.numbers_seen_by("ben", "WHERE number = 7"), [7])
        self.cluster.query("ben", "DELETE FROM tallybird.answers WHERE number = 7")

    def test_a_learner_taken_out_of_every_class(self):
        # dora leaves 3b: her answers are still kept and hers to read, and no teacher reads them any more.
        self.cluster.query("admin", "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'dora') "
                                    "THEN CREATE ROLE dora LOGIN; END IF; END $$")
        self.cluster.query("admin", "SELECT tallybird.add_learner('dora', '3b')")
        self.cluster.query("dora", insert(70))
        self.assertEqual(self.numbers_seen_by("tess", "WHERE number = 70"), [70])
        self.cluster.query("admin", "DELETE FROM tallybird.class_member WHERE learner = 'dora'")
        self.cluster.query("dora", insert(71))
        self.assertEqual(self.numbers_seen_by("dora"), [70, 71])
        self.assertEqual(self.numbers_seen_by("tess"), [1, 2])
        self.cluster.query("dora", "DELETE FROM tallybird.answers")

    def test_running_the_file_again_keeps_everything(self):
        status, _, err = self.cluster.psql("admin", f"\\i {SQL_FILE}")
        self.assertEqual(status, 0, err)
        self.assertEqual(self.numbers_seen_by("tess"), [1, 2])
        self.assertEqual(self.numbers_seen_by("ana"), [1])


if __name__ == "__main__":
    unittest.main()
