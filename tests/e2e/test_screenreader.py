"""What a blind learner hears: the screen reader Orca itself, driven with the keyboard alone.

Orca runs beside the program on this test's accessibility bus with a speech back end that makes no sound
(orca/tallybird_silent_speech.py); what it would say it writes to its debug log as "SPEECH OUTPUT: '...'" lines,
which this test reads. The log is written through a terminal (`script -f`), so that every line arrives at once.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import unittest

from gi.repository import GLib

from tallybird_e2e import ProgramTestCase, wait_until

ORCA_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca")
# One line of the log per utterance: the text, then the voice it is said in.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{[^{}]*\}\s*$", re.MULTILINE)
# Orca speaks within a second of an event; this bounds each wait on a slow shared machine.
SPEECH_TIMEOUT = 20.0


class Orca:
    """One run of Orca for one test, with settings, home and log of its own."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="tallybird-orca-")
        prefs = os.path.join(self.home, "orca-prefs")
        os.makedirs(prefs)
        profile = ["Default", "default"]
        # No braille display either: looking for one holds Orca up for seconds.
        silent = {"speechServerFactory": "tallybird_silent_speech", "enableSpeech": True, "enableBraille": False}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": {**silent, "firstStart": False, "startingProfile": profile},
                       "profiles": {"default": {**silent, "profile": profile, "pronunciations": {}, "keybindings": {}}},
                       "pronunciations": {}, "keybindings": {}}, f)
        self.log = os.path.join(self.home, "orca.log")
        environment = {**os.environ, "HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                       "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"), "GSETTINGS_BACKEND": "memory",
                       "PYTHONPATH": os.pathsep.join(filter(None, [ORCA_FOLDER, os.environ.get("PYTHONPATH")]))}
        # Orca's debug file is block-buffered: written to the terminal that script makes, each line reaches the log
        # as it is written.
        self.process = subprocess.Popen(
            ["script", "-q", "-f", "-c", f"orca --debug-file=/dev/tty --user-prefs={prefs}", self.log],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        try:
            self.wait_said("Screen reader on.", after=0, what="Orca to start")
        except BaseException:
            self.close()
            raise

    def said(self):
        """Everything Orca has said so far, utterance by utterance."""
        try:
            with open(self.log, errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        return SPEECH.findall(text)

    def mark(self):
        """Where the speech stands now: wait_said(after=mark()) hears only what follows."""
        return len(self.said())

    def wait_said(self, phrase, after, what=None):
        """Waits until an utterance after the mark holds the phrase; returns the utterances since the mark."""
        def heard():
            if self.process.poll() is not None:
                raise AssertionError(f"Orca ended with status {self.process.returncode}:\n{self.tail()}")
            since = self.said()[after:]
            return since if any(phrase in utterance for utterance in since) else None
        return wait_until(heard, what or f"Orca to say {phrase!r}", SPEECH_TIMEOUT,
                          explain=lambda: "Orca said since:\n" + "\n".join(self.said()[after:]))

    def tail(self):
        try:
            with open(self.log, errors="replace") as f:
                return "".join(f.readlines()[-30:])
        except FileNotFoundError:
            return "(no log)"

    def close(self):
        # Where the log is kept after the run, when asked (TALLYBIRD_SPEECH_LOG): to read what was said.
        if os.environ.get("TALLYBIRD_SPEECH_LOG") and os.path.exists(self.log):
            shutil.copy(self.log, os.environ["TALLYBIRD_SPEECH_LOG"])
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        shutil.rmtree(self.home, ignore_errors=True)


def keys(*names):
    """Presses keys on the keyboard, one after another, into the window that has the focus."""
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def type_keys(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def focus_window(title):
    """Gives the keyboard to the program's window of this title, as a window manager would as it opens."""
    def found():
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                             capture_output=True, text=True).stdout.split()
        return ids[0] if len(ids) == 1 else None
    window = wait_until(found, f"one X window titled {title!r}", 10)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


class ScreenReaderTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        missing = [tool for tool in ("orca", "script") if not shutil.which(tool)]
        if missing:
            reason = f"not installed: {', '.join(missing)} (tools/deps.sh test)"
            if os.environ.get("CI") == "true":
                raise AssertionError(reason)
            raise unittest.SkipTest(reason)
        self.orca = Orca()
        self.addCleanup(self.orca.close)

    def answer(self, typed):
        """Types an answer, Tab to Check Answer, Enter; returns the mark of the Check and what Orca said from it."""
        type_keys(typed)
        keys("Tab")
        self.program.find("push button", "Check Answer")
        mark = self.orca.mark()
        keys("Return")
        return mark, self.orca.wait_said("Percent", after=mark, what="the verdict and the score")

    def assert_said_once(self, phrase, start, end):
        """Between two marks (the Check and the learner's next key) the phrase was said exactly once."""
        said = self.orca.said()[start:end]
        self.assertEqual(sum(phrase in utterance for utterance in said), 1, f"{phrase!r} in: {said}")

    def test_a_drill_round_heard_with_the_keyboard_alone(self):
        orca = self.orca
        mark = orca.mark()
        self.program = program = self.start()
        program.window("License")
        focus_window("License")
        heard = orca.wait_said("You must read the License Agreement in order to continue.", mark,
                               "the licence's instruction")
        self.assertTrue(any("Software License Agreement" in utterance for utterance in heard), heard)

        # The licence: its text has a caret, and Down reads the lines after the first, one by one.
        text = program.find("text", "License agreement text")
        lines = program.read(text).replace("\r\n", "\n").split("\n")
        below = next(i for i in range(1, len(lines)) if lines[i].strip())
        mark = orca.mark()
        keys(*["Down"] * below)
        orca.wait_said(lines[below].strip(), mark, f"the licence's line {below + 1}")

        # Accept with the keyboard: the accepting option lies in a group that is named as the focus enters it.
        mark = orca.mark()
        keys("Tab")
        orca.wait_said("Your answer to the License Agreement", mark, "the options' group")
        keys("space")
        wait_until(lambda: program.is_checked(program.find("radio button", "I accept terms of the  License.")),
                   "the acceptance chosen")
        mark = orca.mark()
        keys("Tab", "Tab")
        orca.wait_said("Next >", mark, "the button Next >")
        keys("space")
        program.window("Tallybird - [Welcome]")
        focus_window("Tallybird - [Welcome]")

        # The main menu with F10: Help, SetUp, Learn Name and Number, Learn Name, Learn Number, Test Name.
        mark = orca.mark()
        keys("F10")
        orca.wait_said("Help", mark, "the menu bar")
        keys("Right", "Right", "Right", "Right", "Right")
        orca.wait_said("Test Name", mark, "the menu command Test Name")
        keys("Return")
        program.find("frame", "Test Name")
        program.find("push button", "Next Number")

        # First round, right. Next Number has the focus as the screen opens.
        mark = orca.mark()
        keys("Return")
        orca.wait_said("Type the name of 1", mark, "the first question")
        checked, heard = self.answer("one")
        self.assert_in_order(heard, ["Very Good, Correct Answer", "No. Right 1", "No.Wrong 0", "Total 1",
                                     "Percent 100"])
        self.assertFalse(any("correct answer is" in utterance for utterance in heard), heard)

        # Second round, wrong: the correct name is said after the verdict, then the score.
        mark = orca.mark()
        keys("Return")
        orca.wait_said("Type the name of 2", mark, "the second question")
        self.assert_said_once("Very Good, Correct Answer", checked, mark)
        self.assertEqual(self.answer_in_tree(program.find("frame", "Test Name"), "two"), [],
                         "the name asked is in the accessibility tree")
        checked, heard = self.answer("three")
        self.assert_in_order(heard, ["Sorry, Wrong Answer", "The correct answer is two", "No. Right 1",
                                     "No.Wrong 1", "Total 2", "Percent 50"])

        # A help page: its first line is read as it opens, Down reads the next.
        mark = orca.mark()
        self.assert_said_once("Sorry, Wrong Answer", checked, mark)
        keys("F10", "Return")
        program.find("frame", "Help Test Name")
        orca.wait_said("Test Name Help", mark, "the help page's title line")
        mark = orca.mark()
        keys("Down")
        orca.wait_said("1. Select the number range.", mark, "the help page's next line")
        # Exit the help (its one command), then the drill, and open Progress from the main menu.
        keys("F10", "Return")
        program.gone("frame", "Help Test Name")
        keys("F10", "Right", "Return")
        program.gone("frame", "Test Name")
        mark = orca.mark()
        keys("F10", *["Right"] * 7, "Return")
        program.find("frame", "Progress")
        orca.wait_said("Known: 0 of 101", mark, "the summary of the Names grid")

        keys("F10", "Right", "Return")
        program.gone("frame", "Progress")

        # The Learn screen keeps the focus on Next Number: each example is said as it shows.
        keys("F10", "Right", "Right", "Return")
        program.find("frame", "Learn Name &  Number")
        program.find("push button", "Next Number")
        for example in ("1, one", "2, two"):
            mark = orca.mark()
            keys("Return")
            orca.wait_said(example, mark, f"the example {example!r}")
        keys("F10", "Right", "Return")
        program.gone("frame", "Learn Name &  Number")
        keys("F10", *["Right"] * 9, "Return")
        self.assertEqual(program.wait_exit(), 0)

    def answer_in_tree(self, screen, answer):
        """The nodes of the screen, shown or hidden, whose name, description or text holds the answer."""
        found = []
        for node in self.program.nodes(screen):
            try:
                texts = [node.name, node.description]
                if "Text" in node.get_interfaces():
                    texts.append(node.queryText().getText(0, -1))
            except GLib.Error:
                continue  # a node that went away while we looked
            if any(re.search(rf"\b{answer}\b", text or "") for text in texts):
                found.append(f"{node.getRoleName()} {node.name!r}")
        return found

    def assert_in_order(self, utterances, phrases):
        """The phrases are said in this order, across the utterances or within one."""
        spoken = " | ".join(utterances)
        at = 0
        for phrase in phrases:
            found = spoken.find(phrase, at)
            self.assertGreaterEqual(found, 0, f"{phrase!r} not said after position {at} of: {spoken}")
            at = found + len(phrase)


if __name__ == "__main__":
    unittest.main()
