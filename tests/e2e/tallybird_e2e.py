"""Drives the built Tallybird executable through its accessibility tree, as a person would.

Each test copies the built program folder (TALLYBIRD_PROGRAM_DIR) into a temporary
folder of its own, starts the real executable there and finds what a person sees by
role and accessible name: it presses buttons and menu items, types into text boxes and
reads labels and texts. Only nodes that are showing (and, for presses, sensitive) are
trusted, since hidden widgets stay in the tree. A press is sent without waiting for the
reply, because a press that opens a modal box answers only when the box closes.

Run by run.sh inside a D-Bus session of its own, on a virtual X display, with Qt's
accessibility bridge switched on.
"""

import os
import shutil
import stat
import subprocess
import tempfile
import threading
import time
import unittest
import warnings

import pyatspi
from gi.repository import Atspi, Gio, GLib

# pyatspi's own calls into Atspi warn of deprecations; they are not ours to mend.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")

PROGRAM_DIR = os.environ.get("TALLYBIRD_PROGRAM_DIR", "")
# Generous: the sanitized build starts several times slower.
TIMEOUT = 30.0
POLL = 0.05

# A person uses these; each must have a name a screen reader can speak.
INTERACTIVE_ROLES = {
    "push button", "toggle button", "check box", "radio button", "text", "password text",
    "combo box", "spin button", "slider", "menu item", "check menu item", "radio menu item",
    "link", "page tab", "image", "icon",
}

SANITIZER_MARKS = (
    "ERROR: AddressSanitizer",
    "ERROR: LeakSanitizer",
    "runtime error:",
    "SUMMARY: UndefinedBehaviorSanitizer",
)


# How long a start still on its way (a player started late, or just before the program ended) is given to show
# before a count of starts is trusted. A started stand-in player logs within tens of milliseconds.
LATE_START = 2.0


def after_late_starts(read):
    """What read() gives once LATE_START seconds have passed, so that a late start is counted too."""
    time.sleep(LATE_START)
    return read()


def wait_until(condition, what, timeout=TIMEOUT, explain=None):
    """Polls until condition() returns something true and returns it.

    On a timeout, explain() (when given) adds what was found instead to the message.
    """
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            message = f"timed out after {timeout:.0f} s waiting for {what}"
            raise AssertionError(f"{message}\n{explain()}" if explain else message)
        time.sleep(POLL)


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except GLib.Error:
        return False  # the node went away while we looked


def is_showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def extents(node):
    """Where a node lies on the screen."""
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def describe(node):
    try:
        return f"{node.getRoleName()} {node.name!r}"
    except GLib.Error:
        return "<gone>"


class ProgramFolder:
    """A copy of the built program folder that only this test uses.

    With `inner` (a relative path, blanks allowed) the program folder lies that deep
    inside the fresh temporary folder, so that a test can give it a path of its choice.
    """

    def __init__(self, inner=None):
        if not os.path.isfile(os.path.join(PROGRAM_DIR, "tallybird")):
            reason = f"no built program in TALLYBIRD_PROGRAM_DIR={PROGRAM_DIR!r}"
            # ctest counts a module whose every test is skipped as passed: under CI that would hide the lost tests.
            if os.environ.get("CI") == "true":
                raise AssertionError(reason)
            raise unittest.SkipTest(reason)
        self._outer = tempfile.mkdtemp(prefix="tallybird-e2e-")
        self.path = os.path.join(self._outer, inner) if inner else self._outer
        shutil.copytree(PROGRAM_DIR, self.path, dirs_exist_ok=True)

    def file(self, name):
        return os.path.join(self.path, name)

    def write(self, name, data: bytes):
        with open(self.file(name), "wb") as f:
            f.write(data)

    def read(self, name) -> bytes:
        with open(self.file(name), "rb") as f:
            return f.read()

    def snapshot(self):
        """Every file with its bytes, to compare the folder before and after a run."""
        return {name: self.read(name) for name in sorted(os.listdir(self.path))
                if os.path.isfile(self.file(name))}

    def remove(self):
        shutil.rmtree(self._outer, ignore_errors=True)


# The first sound settings a build writes: the XP choice.
XP_SETTINGS = b"c:\\program files\\windows media player\\wmplayer.exe \r\n 2 \r\n"


class RecordingPlayer:
    """A script standing in for a player: each start appends its arguments to a log outside the program folder."""

    def __init__(self, path):
        self.path = path
        self._log_folder = tempfile.mkdtemp(prefix="tallybird-player-log-")
        self.log = os.path.join(self._log_folder, "starts.txt")
        with open(path, "w") as f:
            f.write("#!/bin/sh\n"
                    f"{{ echo start; for a in \"$@\"; do printf 'argument %s\\n' \"$a\"; done; }} >> '{self.log}'\n")
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)

    def starts(self):
        """The argument lists of every start so far, in order."""
        if not os.path.exists(self.log):
            return []
        calls = []
        with open(self.log) as f:
            for line in f.read().splitlines():
                if line == "start":
                    calls.append([])
                else:
                    calls[-1].append(line.removeprefix("argument "))
        return calls

    def wait_starts(self, count):
        return wait_until(lambda: len(self.starts()) >= count and self.starts(), f"{count} starts of the player")

    def remove(self):
        shutil.rmtree(self._log_folder, ignore_errors=True)


def bus_call(connection, name, path, interface, method, arguments, reply_type, flags=Gio.DBusCallFlags.NONE,
             timeout_ms=-1):
    """A D-Bus method call that waits for its reply; returns the reply's values."""
    return connection.call_sync(name, path, interface, method, arguments, GLib.VariantType(reply_type), flags,
                                timeout_ms, None).unpack()


def session_a11y_address(flags=Gio.DBusCallFlags.NONE, timeout_ms=-1):
    """The address of the accessibility bus that the D-Bus session's bus launcher gives out."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return bus_call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)", flags,
                    timeout_ms)[0]


def connect_to_bus(address, timeout=None):
    """A new connection to the message bus at this address; with a timeout, given up after that many seconds."""
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    cancellable = Gio.Cancellable()
    timer = threading.Timer(timeout, cancellable.cancel) if timeout else None
    if timer:
        timer.start()
    try:
        return Gio.DBusConnection.new_for_address_sync(address, flags, None, cancellable)
    finally:
        if timer:
            timer.cancel()


def bus_id(connection, timeout_ms):
    return bus_call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId",
                    None, "(s)", timeout_ms=timeout_ms)[0]


class A11yBus:
    """A connection of our own to the accessibility bus, for presses sent without waiting and for reports."""

    _connection = None
    address = None

    @classmethod
    def connection(cls):
        if cls._connection is None:
            cls.address = session_a11y_address()
            cls._connection = connect_to_bus(cls.address)
        return cls._connection


def process_state(pid):
    """A running process's state letter and what its main thread waits in, from /proc."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
        with open(f"/proc/{pid}/wchan") as f:
            waits_in = f.read().strip() or "-"
    except OSError:
        return "gone"
    return f"state {state}, waiting in {waits_in}"


def accessibility_report(pid):
    """Why a program may be missing from the tree: whether it is on this test's accessibility bus, which bus a program
    starting now would join, and what the registry lists. Every question has a short timeout and answers in text."""
    quick_ms = 5000
    lines = []
    connection = A11yBus.connection()
    try:
        on_bus = {}
        for name in bus_call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                             "ListNames", None, "(as)", timeout_ms=quick_ms)[0]:
            try:
                owner = bus_call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                 "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), "(u)",
                                 timeout_ms=quick_ms)[0]
            except GLib.Error:
                continue  # the bus itself, or a name that went away
            on_bus.setdefault(owner, []).append(name)
        lines.append(f"the program is {'on' if pid in on_bus else 'NOT on'} this test's accessibility bus "
                     f"{A11yBus.address}, which holds: "
                     + "; ".join(f"pid {owner} {' '.join(sorted(names))}" for owner, names in sorted(on_bus.items())))
    except GLib.Error as error:
        lines.append(f"this test's accessibility bus {A11yBus.address} does not answer: {error.message}")
    try:
        address = session_a11y_address(Gio.DBusCallFlags.NO_AUTO_START, quick_ms)
        fresh = connect_to_bus(address, quick_ms / 1000)
        try:
            reached = bus_id(fresh, quick_ms)
        finally:
            fresh.close_sync(None)
        ours = bus_id(connection, quick_ms)
        which = "this test's bus" if reached == ours else "ANOTHER bus"
        lines.append(f"a program starting now is given {address}, where a connection reaches {which} "
                     f"(bus id {reached}; this test's is {ours})")
    except GLib.Error as error:
        lines.append(f"a program starting now cannot join the accessibility bus: {error.message}")
    listed = []
    try:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                listed.append(f"pid {app.get_process_id()} {app.name!r}")
            except GLib.Error:
                listed.append("an application that has ended")
    except GLib.Error as error:
        listed.append(f"nothing, it does not answer: {error.message}")
    lines.append("the registry lists " + (", ".join(listed) if listed else "no application"))
    return "\n".join(lines)


# The tests read the program's English texts unless they choose a language themselves. LANGUAGE is
# heard only outside the C locale, as gettext programs hear it: a test that sets it runs in C.UTF-8
# where the machine sets no locale.
ENGLISH = {"LANGUAGE": "en"}
if not (os.environ.get("LC_ALL") or os.environ.get("LC_MESSAGES") or os.environ.get("LANG")):
    ENGLISH["LANG"] = "C.UTF-8"


class Program:
    """One run of the executable, reached through its accessibility tree.

    By default the executable of the program folder, started in that folder; an
    installed program is started by its path, in the working folder `folder.path`.
    """

    def __init__(self, folder: ProgramFolder, environment=None, executable="./tallybird"):
        self.folder = folder
        # Join the accessibility bus before the program does (this also starts the registry), so that a report
        # names the bus this test reads.
        A11yBus.connection()
        pyatspi.Registry.getDesktop(0)
        self._stderr = tempfile.NamedTemporaryFile(prefix="tallybird-stderr-", suffix=".txt", delete=False)
        self.process = subprocess.Popen([executable], cwd=folder.path, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=self._stderr,
                                        env={**os.environ, **ENGLISH, **(environment or {})})
        try:
            self.app = wait_until(self._find_application, "the program in the accessibility tree",
                                  explain=self._absence_report)
        except BaseException:
            self.close()  # a program the test never reached must not outlive it
            raise
        # Read every property afresh: windows come and go while the test looks.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def _absence_report(self):
        status = self.process.poll()
        alive = (f"the program (pid {self.process.pid}) still runs: {process_state(self.process.pid)}"
                 if status is None else f"the program (pid {self.process.pid}) ended with status {status}")
        output = self.stderr().strip()
        return "\n".join([alive, f"its standard error: {output}" if output else "its standard error is empty",
                          accessibility_report(self.process.pid)])

    def _find_application(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with status {self.process.returncode} before it showed a "
                                 f"window:\n{self.stderr()}")
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except GLib.Error:
                continue  # an earlier run that has just ended
        return None

    # Finding what a person sees.

    def nodes(self, root=None):
        """Every node below root (the application by default), depth first, skipping nodes that went away."""
        stack = [root or self.app]
        while stack:
            node = stack.pop()
            yield node
            try:
                children = [node.getChildAtIndex(i) for i in range(node.childCount)]
            except GLib.Error:
                continue
            stack.extend(child for child in reversed(children) if child is not None)

    def showing(self, role, name=None, root=None):
        """Showing nodes of a role (and a name, when given), in tree order."""
        found = []
        for node in self.nodes(root):
            try:
                if node.getRoleName() == role and (name is None or node.name == name) and is_showing(node):
                    found.append(node)
            except GLib.Error:
                continue
        return found

    def find(self, role, name, root=None, timeout=TIMEOUT):
        """Waits for exactly one showing node of this role and name (below root, when given) and returns it."""
        def one():
            nodes = self.showing(role, name, root)
            if len(nodes) > 1:
                raise AssertionError(f"{len(nodes)} showing nodes are {role} {name!r}")
            return nodes[0] if nodes else None
        return wait_until(one, f"a showing {role} {name!r}", timeout)

    def gone(self, role, name, root=None, timeout=TIMEOUT):
        """Waits until no node of this role and name is showing."""
        wait_until(lambda: not self.showing(role, name, root), f"{role} {name!r} to disappear", timeout)

    def window(self, title, timeout=TIMEOUT):
        """Waits for exactly one showing top-level window of the program with this title and returns it."""
        def one():
            windows = []
            try:
                top_level = [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]
            except GLib.Error:
                return None  # a window went away while we looked
            for node in top_level:
                try:
                    if node is not None and node.name == title and is_showing(node):
                        windows.append(node)
                except GLib.Error:
                    continue
            if len(windows) > 1:
                raise AssertionError(f"{len(windows)} showing windows are titled {title!r}")
            return windows[0] if windows else None
        return wait_until(one, f"a showing window titled {title!r}", timeout)

    def learn_name_and_number_at(self, last):
        """Opens Learn Name and Number and steps it in order to last; returns the screen and its number label."""
        self.press(self.find("menu item", "Learn Name and Number"))
        drill = self.find("frame", "Learn Name &  Number")
        number = self.find("label", "Number 0", root=drill)
        next_number = self.find("push button", "Next Number", root=drill)
        for n in range(1, last + 1):
            self.press(next_number)
            wait_until(lambda: number.name == f"Number {n}", f"the number {n}")
        return drill, number

    def beside(self, caption, role="label"):
        """The showing node of a role that a person reads beside a caption: to its right, on its line, nearest first."""
        box = extents(caption)
        middle = box.y + box.height / 2

        def on_the_line(node):
            other = extents(node)
            centre_x, centre_y = other.x + other.width / 2, other.y + other.height / 2
            return centre_x > box.x + box.width / 2 and box.y <= centre_y < box.y + box.height

        candidates = [node for node in self.showing(role, root=caption.parent) if on_the_line(node)]
        if not candidates:
            raise AssertionError(f"nothing showing beside {describe(caption)} at height {middle:.0f}")
        return min(candidates, key=lambda node: extents(node).x)

    # Acting as a person.

    def press(self, node):
        """Presses a button, option or menu item. Sent without waiting for the reply.

        A button's press plays Qt's click animation: a second press of the same button
        within about 100 ms joins the first and is lost, so wait for a press's effect
        before pressing that button again.
        """
        self._require_usable(node)
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for wanted in ("Press", "Toggle", "Click", "Activate"):
            if wanted in names:
                break
        else:
            raise AssertionError(f"{describe(node)} offers no press action, only {names}")
        message = Gio.DBusMessage.new_method_call(node.app.bus_name, node.path, "org.a11y.atspi.Action",
                                                  "DoAction")
        message.set_body(GLib.Variant("(i)", (names.index(wanted),)))
        message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        connection = A11yBus.connection()
        connection.send_message(message, Gio.DBusSendMessageFlags.NONE)
        connection.flush_sync(None)

    def type_text(self, node, text):
        """Puts the focus into a text box and types on the keyboard, with the pointer over the box."""
        self._require_usable(node)
        component = node.queryComponent()
        box = extents(node)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2)],
                       check=True)
        if not component.grabFocus():
            raise AssertionError(f"{describe(node)} does not take the focus")
        subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)

    def click(self, node):
        """Clicks a node with the mouse at its centre, as a person clicks a label or a picture."""
        self._require_usable(node)
        box = extents(node)
        subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "1"], check=True)

    def answer_on_test_name(self, answers):
        """Opens Test Name, answers each (number, typed) of `answers` in order, then closes it.

        The numbers must be those Next Number brings in order from the start."""
        self.press(self.find("menu item", "Test Name"))
        screen = self.find("frame", "Test Name")
        for n, typed in answers:
            self.press(self.find("push button", "Next Number", root=screen))
            self.find("label", f"Number {n}", root=screen)
            box = self.find("text", "Your answer", root=screen)
            self.type_text(box, typed)
            wait_until(lambda: self.read(box) == typed, f"{typed!r} in the answer box")
            self.press(self.find("push button", "Check Answer", root=screen))
            self.find("text", "Correct answer", root=screen)
        self.press(self.find("menu item", "Exit"))
        self.gone("frame", "Test Name")

    def answer_input(self, title, text):
        """Types an answer into the input box of this title and presses its OK."""
        box = self.find("dialog", title)
        self.type_text(self.find("text", None, root=box), text)
        wait_until(lambda: self.read(self.find("text", None, root=box)) == text, f"{text!r} in the input box")
        self.press(self.find("push button", "OK", root=box))
        self.gone("dialog", title)

    def is_checked(self, node):
        return has_state(node, pyatspi.STATE_CHECKED)

    def is_sensitive(self, node):
        return has_state(node, pyatspi.STATE_SENSITIVE)

    def read(self, node):
        """What a screen reader reads: the whole text of a text node, else the accessible name."""
        if "Text" in node.get_interfaces() and node.getRoleName() == "text":
            return node.queryText().getText(0, -1)
        return node.name

    def _require_usable(self, node):
        if not is_showing(node):
            raise AssertionError(f"{describe(node)} is not showing")
        if not has_state(node, pyatspi.STATE_SENSITIVE):
            raise AssertionError(f"{describe(node)} is disabled")

    # Accessibility.

    def unnamed_controls(self):
        """Showing controls a person can use that have no accessible name."""
        unnamed = []
        for node in self.nodes():
            try:
                if node.getRoleName() in INTERACTIVE_ROLES and not node.name.strip() and is_showing(node):
                    parent = node.parent
                    unnamed.append(f"{node.getRoleName()} in {describe(parent) if parent else 'nothing'}")
            except GLib.Error:
                continue
        return unnamed

    # The end of the run.

    def wait_exit(self, timeout=TIMEOUT):
        """Waits for the program to end and returns its exit status."""
        try:
            status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {timeout:.0f} s") from None
        self.check_no_sanitizer_report()
        return status

    def stderr(self):
        self._stderr.flush()
        with open(self._stderr.name, errors="replace") as f:
            return f.read()

    def check_no_sanitizer_report(self):
        output = self.stderr()
        for mark in SANITIZER_MARKS:
            if mark in output:
                raise AssertionError(f"the sanitizers reported a fault:\n{output}")

    def close(self):
        """Ends the program if it still runs; for cleanups."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._stderr.close()
        os.unlink(self._stderr.name)


class ProgramTestCase(unittest.TestCase):
    """A test with a program folder of its own; start() runs the executable in it."""

    # A relative path inside the temporary folder for the program folder; None: the temporary folder itself.
    program_folder_inside = None

    def setUp(self):
        self.folder = ProgramFolder(self.program_folder_inside)
        self.addCleanup(self.folder.remove)

    def start(self, environment=None) -> Program:
        """Starts the program; environment holds variables to set for it."""
        program = Program(self.folder, environment)
        self.addCleanup(program.close)
        return program

    def accept_agreement_beforehand(self):
        self.folder.write("agree.dat", b"yes\r\n")

    def assert_every_control_named(self, program):
        self.assertEqual(program.unnamed_controls(), [], "controls without an accessible name")


class MainWindowTestCase(ProgramTestCase):
    """A test that starts at the main window, the agreement accepted, and ends with the main menu's Exit."""

    def setUp(self):
        super().setUp()
        self.accept_agreement_beforehand()
        self.before = self.folder.snapshot()
        self.program = self.start()

    def exit_and_check_files(self, what_ran, added=()):
        """Main menu Exit; the program ends well and every file of its folder holds what it held before.

        The files named in `added` are new, and nothing else is.
        """
        self.program.press(self.program.find("menu item", "Exit"))
        self.assertEqual(self.program.wait_exit(), 0)
        after = self.folder.snapshot()
        self.assertEqual(sorted(name for name in after if name not in self.before), sorted(added),
                         f"the files {what_ran} added to the program folder")
        self.assertEqual({name: data for name, data in after.items() if name not in added}, self.before,
                         f"{what_ran} changed the program folder")



# What the walk of every screen presses and waits for, by the names a person reads.
ENGLISH_NAMES = {
    "drills": [  # main menu command, window caption, what the answer box asks for the first number
        ("Learn Name and Number", "Learn Name &  Number", None),
        ("Learn Name", "Learn Name", "one"),
        ("Learn Number", "Learn Number", "1"),
        ("Test Name", "Test Name", "one"),
        ("Test Number", "Test Number", "1"),
    ],
    "Next Number": "Next Number", "Counting object 1": "Counting object 1", "Your answer": "Your answer",
    "Check Answer": "Check Answer", "Correct answer": "Correct answer", "Help": "Help", "Exit": "Exit",
    "general help": "Help 1 -- General Information", "SetUp": "SetUp",
    "location title": "Music Player Name and Location ", "location prompt": "Please input the name and location",
    "Cancel": "Cancel", "Sound Off": "Sound Off", "The Sound is Off": "The Sound is Off", "OK": "OK",
    "Sound Test": "Sound Test", "player failure": "Check the SetUp Program for the proper path",
    "Did you hear sound?": "Did you hear sound?", "No": "No", "About": "About", "about title": "About Tallybird",
    "System Info...": "System Info...", "unavailable": "System Information Is Unavailable At This Time",
    "Progress": "Progress", "Names": "Names", "learning cell 1": "1, one: learning, 2 of 2 right",
    "Forget my answers…": "Forget my answers…", "Forget every answer": "Forget every answer",
    "Help Progress": "Help Progress",
}


class EveryScreenWalk(ProgramTestCase):
    """Opens every screen and every message and input box a person meets, and looks at each (look())."""

    def setUp(self):
        super().setUp()
        self.accept_agreement_beforehand()
        # A typed location, asked for as the set-up screen opens; and no player script, so that
        # the XP choice, which plays through it, cannot start and its failure message shows too.
        self.folder.write("version.dat", b"/nonexistent/player\r\n 22 \r\n")
        os.remove(self.folder.file("tallybird-play"))

    def start_walk(self, environment=None):
        # No system-information tool is named: System Info... shows its message.
        self.program = self.start({"TALLYBIRD_MACHINE_SETTINGS": self.folder.file("no-machine-settings.ini"),
                                   **(environment or {})})

    def look(self, where):
        """Looks at what shows now; `where` says what that is."""
        raise NotImplementedError

    def answer_box(self, role, title, text, button):
        """Waits for a message or input box holding a text, looks at it and answers with a button."""
        program = self.program

        def saying():
            return [label for label in program.showing("label") if text in label.name]

        box = wait_until(saying, f"a box saying {text!r}")[0].parent
        self.assertEqual((box.getRoleName(), box.name), (role, title))
        self.look(f"{role} {text!r}")
        program.press(program.find("push button", button, root=box))
        wait_until(lambda: not saying(), f"the box saying {text!r} to close")

    def check_link(self, screen, address):
        """A web link is heard as a link, named by its address, saying where it leads, and can be pressed."""
        link = self.program.find("link", address, root=screen)
        self.assertIn(address, link.description)
        action = link.queryAction()
        self.assertIn("Press", [action.getName(i) for i in range(action.nActions)])

    def walk(self, names):
        """Every screen and box, in the language of `names` (ENGLISH_NAMES's keys); ends with Exit."""
        program = self.program
        for command, caption, answer in names["drills"]:
            program.press(program.find("menu item", command))
            drill = program.find("frame", caption)
            program.press(program.find("push button", names["Next Number"], root=drill))
            if answer is None:
                program.find("image", names["Counting object 1"], root=drill)
            else:
                program.type_text(program.find("text", names["Your answer"], root=drill), answer)
                program.press(program.find("push button", names["Check Answer"], root=drill))
                program.find("text", names["Correct answer"], root=drill)
            self.look(caption)
            program.press(program.find("menu item", names["Help"]))
            program.find("menu item", names["Exit"])
            program.gone("menu item", names["Help"])
            self.look(f"the help of {caption}")
            program.press(program.find("menu item", names["Exit"]))
            program.find("menu item", names["Help"])
            program.press(program.find("menu item", names["Exit"]))
            program.gone("frame", caption)

        program.press(program.find("menu item", names["Help"]))
        general_help = program.find("frame", names["general help"])
        self.look("the general help")
        self.check_link(general_help, "https://tallybird.example.org/software")
        program.press(program.find("menu item", names["Exit"]))
        program.gone("frame", names["general help"])

        location = names["location title"]
        program.press(program.find("menu item", names["SetUp"]))
        self.answer_box("dialog", location, names["location prompt"], names["Cancel"])
        setup = program.find("frame", names["SetUp"])
        self.look("SetUp")
        program.press(program.find("radio button", names["Sound Off"], root=setup))
        self.answer_box("alert", "Tallybird", names["The Sound is Off"], names["OK"])
        program.press(program.find("radio button", "XP (Windows Media Player)", root=setup))
        program.press(program.find("push button", names["Sound Test"], root=setup))
        self.answer_box("alert", "Tallybird", names["player failure"], names["OK"])
        self.answer_box("alert", "Tallybird", names["Did you hear sound?"], names["No"])
        # No restores the stored choice, a typed location, which is asked for again.
        self.answer_box("dialog", location, names["location prompt"], names["Cancel"])
        program.press(program.find("menu item", names["Exit"]))
        program.gone("frame", names["SetUp"])

        program.press(program.find("menu item", names["About"]))
        about = program.find("frame", names["about title"])
        self.look("About")
        self.check_link(about, "https://tallybird.example.org/")
        program.press(program.find("push button", names["System Info..."], root=about))
        self.answer_box("alert", "Tallybird", names["unavailable"], names["OK"])
        program.press(program.find("push button", names["OK"], root=about))
        program.gone("frame", names["about title"])

        program.press(program.find("menu item", names["Progress"]))
        progress = program.find("frame", names["Progress"])
        # One answered right on each of Learn Name and Test Name.
        grid = program.find("panel", names["Names"], root=progress)
        program.find("push button", names["learning cell 1"], root=grid)
        self.look("Progress")
        program.press(program.find("push button", names["Forget my answers…"], root=progress))
        self.answer_box("alert", "Tallybird", names["Forget every answer"], names["No"])
        program.press(program.find("menu item", names["Help"]))
        program.find("frame", names["Help Progress"])
        self.look("the help of Progress")
        program.press(program.find("menu item", names["Exit"]))
        program.gone("frame", names["Help Progress"])
        program.press(program.find("menu item", names["Exit"]))
        program.gone("frame", names["Progress"])

        program.press(program.find("menu item", names["Exit"]))
        self.assertEqual(program.wait_exit(), 0)

