"""A test session started beside this one, as ctest -j or a second checkout starts one,
neither takes over this test's accessibility bus nor removes it when it ends."""

import os
import subprocess
import unittest
import uuid

from tallybird_e2e import ProgramTestCase, TIMEOUT, wait_until


def processes_with(variable, value):
    """Process ids of every process whose environment holds this variable with this value."""
    wanted = f"{variable}={value}".encode()
    found = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if wanted in f.read().split(b"\0"):
                    found.append(int(entry))
        except (OSError, ValueError):
            continue  # not a process, or one that has ended
    return found


class NeighbourSession:
    """A D-Bus session of its own with its accessibility bus started, in the environment a plain shell or
    ctest gives: without this test's display and runtime folder."""

    def __init__(self):
        self.marker = uuid.uuid4().hex
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("DISPLAY", "XAUTHORITY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS")}
        environment["TALLYBIRD_NEIGHBOUR"] = self.marker
        # The session lasts until its standard input closes.
        self.process = subprocess.Popen(
            ["dbus-run-session", "--", "sh", "-c",
             "dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress"
             " && echo && read -r _"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=environment, text=True)
        self.address = self.process.stdout.readline().strip()

    def end(self):
        """Ends the session and waits until every process of it, its bus launcher and registry too, has ended."""
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(TIMEOUT)
        wait_until(lambda: not processes_with("TALLYBIRD_NEIGHBOUR", self.marker), "the neighbour's processes to end")

    def kill(self):
        """For cleanups: ends whatever is left of the session."""
        for pid in processes_with("TALLYBIRD_NEIGHBOUR", self.marker):
            try:
                os.kill(pid, 9)
            except ProcessLookupError:
                pass
        self.process.wait()


class NeighbourTest(ProgramTestCase):
    def start_and_exit(self):
        program = self.start()
        program.window("Tallybird - [Welcome]")
        program.press(program.find("menu item", "Exit"))
        self.assertEqual(program.wait_exit(), 0)

    def test_programs_started_while_a_neighbour_runs_and_after_it_ended_are_found(self):
        self.accept_agreement_beforehand()
        self.start_and_exit()  # this test's accessibility bus runs

        neighbour = NeighbourSession()
        self.addCleanup(neighbour.kill)
        self.assertTrue(neighbour.address, "the neighbour session started no accessibility bus")
        self.start_and_exit()

        neighbour.end()
        self.start_and_exit()


if __name__ == "__main__":
    unittest.main()
