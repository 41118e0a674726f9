"""A throwaway PostgreSQL cluster for the classroom's tests, made by pgcluster.sh beside this file.

    with Cluster(sql_file) as cluster:
        cluster.psql("ana", "SELECT ...")     -> (status, standard output, standard error)
        cluster.service_file                  the service file naming it "tallybird"

Cluster.start() raises unittest.SkipTest where PostgreSQL 15 is not installed, and fails
under CI=true, where a skipped check would be counted as passed.
"""

import os
import subprocess
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pgcluster.sh")
NOT_INSTALLED = 3


class Cluster:
    def __init__(self, sql_file):
        self.sql_file = sql_file
        self.folder = None

    @property
    def service_file(self):
        return os.path.join(self.folder, "pg_service.conf")

    def start(self):
        run = subprocess.run(["bash", SCRIPT, "start", self.sql_file], capture_output=True, text=True, timeout=180)
        if run.returncode == NOT_INSTALLED:
            if os.environ.get("CI") == "true":
                raise AssertionError("PostgreSQL 15 is needed for this test: " + run.stderr.strip())
            raise unittest.SkipTest(run.stderr.strip())
        if run.returncode != 0:
            raise AssertionError("the test's PostgreSQL cluster did not start: " + run.stderr.strip())
        self.folder = run.stdout.strip()
        return self

    def _script(self, command):
        subprocess.run(["bash", SCRIPT, command, self.folder], check=True, capture_output=True, timeout=120)

    def stop(self):
        self._script("stop")

    def resume(self):
        self._script("resume")

    def remove(self):
        if self.folder:
            self._script("remove")
            self.folder = None

    def psql(self, role, sql):
        run = subprocess.run(
            ["bash", SCRIPT, "psql", self.folder, role, "-At", "-c", sql], capture_output=True, text=True, timeout=60
        )
        return run.returncode, run.stdout.strip(), run.stderr.strip()

    def query(self, role, sql):
        """The rows of a statement that must succeed, each a list of its columns' texts."""
        status, out, err = self.psql(role, sql)
        if status != 0:
            raise AssertionError(f"as {role}: {sql}\n{err}")
        return [line.split("|") for line in out.splitlines()] if out else []

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.remove()
