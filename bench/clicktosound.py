"""Click to sound: how long a learner waits from the click on a number to the first sound.

Starts a PulseAudio server of its own with a null sink and records the sink's monitor
with parec, time-stamping each block as it arrives. The floor is the same file played
by paplay started directly; beside it, the program's player script started directly
shows what the script adds. The measured path is a real click (XTest, on a virtual X
display) on the number label of the real program, which starts its player. Both reach
the same sink, so the rig's own delay is in both. The first run of each is a warm-up:
the first play after the server starts is always slow.

With a language code (fr, de, ...), the players also play that language's file
CODE/7.wav beside the English one, and after the English clicks the learner chooses that
language for the numbers on the Progress screen, as a person does, and the same label is
clicked again: the click now plays CODE/7.wav, against its own floor.

Usage (inside a D-Bus session, on an X display, with Qt's accessibility bridge on; see
clicktosound.sh): clicktosound.py PROGRAM-FOLDER [RUNS [CODE]]
"""

import array
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import tallybird_e2e  # noqa: E402

RATE = 48000
AUDIBLE = 32768 // 256  # -48 dBFS, as the voices are trimmed
NUMBER = 7


class SoundServer:
    """A PulseAudio server in a folder of its own, with one null sink and a socket any local user may use."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="tallybird-pulse-")
        self.socket = os.path.join(self.folder, "native")
        self.log = os.path.join(self.folder, "server.log")
        self.process = self._start(as_user=None)
        if self.process is None:
            # The server may refuse root; it runs as nobody then.
            shutil.chown(self.folder, "nobody")
            self.process = self._start(as_user="nobody")
        if self.process is None:
            with open(self.log, errors="replace") as f:
                raise SystemExit(f"the sound server did not start:\n{f.read()}")

    def _start(self, as_user):
        command = ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                   "--log-target=stderr",
                   "-L", f"module-null-sink sink_name=bench rate={RATE} channels=1",
                   "-L", f"module-native-protocol-unix socket={self.socket} auth-anonymous=1"]
        if as_user:
            command = ["setpriv", f"--reuid={as_user}", "--regid=nogroup", "--clear-groups", *command]
        environment = {**os.environ, "HOME": self.folder, "XDG_RUNTIME_DIR": self.folder,
                       "XDG_CONFIG_HOME": self.folder}
        log = open(self.log, "ab")
        process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if process.poll() is not None:
                return None
            if os.path.exists(self.socket):
                return process
            time.sleep(0.02)
        process.kill()
        process.wait()
        return None

    def client_environment(self):
        """What a player needs to play here, with the short buffering of a desktop's sound server."""
        return {"PULSE_SERVER": f"unix:{self.socket}", "PULSE_LATENCY_MSEC": "20"}

    def stop(self):
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class Monitor:
    """Records the null sink's monitor; every block keeps the time it arrived."""

    def __init__(self, server: SoundServer):
        self.blocks = []  # (arrival, samples)
        self._lock = threading.Lock()
        self.process = subprocess.Popen(
            ["parec", "-d", "bench.monitor", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
             "--latency-msec=2"],
            env={**os.environ, **server.client_environment()}, stdout=subprocess.PIPE, stdin=subprocess.DEVNULL)
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        pending = b""
        fd = self.process.stdout.fileno()
        while True:
            data = os.read(fd, 4096)
            if not data:
                return
            arrival = time.monotonic()
            data = pending + data
            whole = len(data) - len(data) % 2
            pending = data[whole:]
            with self._lock:
                self.blocks.append((arrival, array.array("h", data[:whole])))

    def first_audible_after(self, start, timeout=5.0):
        """Seconds from start to the first audible sample recorded after it."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self._lock:
                blocks = [block for block in self.blocks if block[0] > start]
            for arrival, samples in blocks:
                for i, sample in enumerate(samples):
                    if abs(sample) >= AUDIBLE:
                        # The block ends at its arrival; the sample lies that many samples before its end.
                        return arrival - (len(samples) - i) / RATE - start
            time.sleep(0.01)
        raise AssertionError(f"nothing audible within {timeout:.0f} s")

    def wait_quiet(self, seconds=0.3, timeout=10.0):
        """Waits until the last `seconds` recorded hold nothing audible."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            now = time.monotonic()
            with self._lock:
                recent = [samples for arrival, samples in self.blocks if arrival > now - seconds]
                self.blocks = [block for block in self.blocks if block[0] > now - 2 * seconds]
            if recent and all(abs(s) < AUDIBLE for samples in recent for s in samples) \
                    and sum(map(len, recent)) >= RATE * seconds * 0.8:
                return
            time.sleep(0.05)
        raise AssertionError("the sink did not fall silent")

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Pointer:
    """Mouse buttons through XTest, so the moment of a click is known to the microsecond."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("no X display")

    def click(self):
        """Presses and releases the left button where the pointer is; returns the time of the release,
        which is what a click on a label acts on."""
        self.xtest.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.x11.XSync(self.display, 0)
        time.sleep(0.05)
        start = time.monotonic()
        self.xtest.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.x11.XSync(self.display, 0)
        return start


def report(what, delays):
    measured = delays[1:]  # the first is the warm-up
    median = statistics.median(measured)
    runs = " ".join(f"{d * 1000:.1f}" for d in measured)
    print(f"  {what:<40} median {median * 1000:6.1f} ms   (warm-up {delays[0] * 1000:.1f}; runs: {runs})")
    return median


# How the Progress screen's "Numbers in:" list names each language.
ENDONYMS = {"fr": "Français", "de": "Deutsch", "es": "Español", "pt_BR": "Português (Brasil)", "it": "Italiano",
            "nl": "Nederlands", "pl": "Polski"}


def choose_numbers_language(program, code):
    """Chooses the language on the Progress screen with the mouse, then closes the screen."""
    program.press(program.find("menu item", "Exit"))
    program.gone("frame", "Learn Name &  Number")
    program.press(program.find("menu item", "Progress"))
    screen = program.find("frame", "Progress")
    # On this desktop a list's accessible name is its current item; the caption names it by relation.
    choice = program.beside(program.find("label", "Numbers in:", root=screen), role="combo box")
    program.click(choice)
    program.click(program.find("list item", ENDONYMS[code], root=choice))
    tallybird_e2e.wait_until(lambda: program.read(choice) == ENDONYMS[code], f"{ENDONYMS[code]} chosen")
    program.press(program.find("menu item", "Exit"))
    program.gone("frame", "Progress")


def measure(monitor, pointer, players, runs, environment):
    """Plays each player once, then clicks, runs + 1 times; the clicks' delays."""
    click = []
    monitor.wait_quiet()
    for _ in range(runs + 1):
        # The floor, then the program's player script alone: what the script adds to it.
        for series, command in players:
            start = time.monotonic()
            player = subprocess.Popen(command, env={**os.environ, **environment})
            series.append(monitor.first_audible_after(start))
            player.wait()
            monitor.wait_quiet()
        start = pointer.click()
        click.append(monitor.first_audible_after(start))
        monitor.wait_quiet()
    return click


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    tallybird_e2e.PROGRAM_DIR = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    code = sys.argv[3] if len(sys.argv) > 3 else None
    if code and not os.path.isfile(os.path.join(sys.argv[1], code, f"{NUMBER}.wav")):
        raise SystemExit(f"no {code}/{NUMBER}.wav in {sys.argv[1]}: build the voices of that language first")
    server = SoundServer()
    monitor = Monitor(server)
    folder = tallybird_e2e.ProgramFolder()
    program = None
    try:
        folder.write("agree.dat", b"yes\r\n")
        program = tallybird_e2e.Program(folder, server.client_environment())
        _, label = program.learn_name_and_number_at(NUMBER)
        box = tallybird_e2e.extents(label)
        subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                        str(box.y + box.height // 2)], check=True)
        pointer = Pointer()
        sound = folder.file(f"{NUMBER}.wav")
        floor, script = [], []
        click = measure(monitor, pointer,
                        [(floor, ["paplay", sound]), (script, [folder.file("tallybird-play"), sound])], runs,
                        server.client_environment())
        print(f"Click to sound, {NUMBER}.wav, {runs} runs each after one warm-up, "
              f"PULSE_LATENCY_MSEC={server.client_environment()['PULSE_LATENCY_MSEC']}:")
        floor_median = report("paplay started directly (the floor)", floor)
        report("the player script started directly", script)
        click_median = report("click on the number label", click)
        print(f"  ratio click / floor: {click_median / floor_median:.2f}")
        if code:
            choose_numbers_language(program, code)
            drill, label = program.learn_name_and_number_at(NUMBER)
            # The name is no longer the English one.
            program.gone("label", "seven", root=drill)
            box = tallybird_e2e.extents(label)
            subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                            str(box.y + box.height // 2)], check=True)
            other = folder.file(os.path.join(code, f"{NUMBER}.wav"))
            other_floor, other_script = [], []
            other_click = measure(monitor, pointer, [(other_floor, ["paplay", other]),
                                                     (other_script, [folder.file("tallybird-play"), other])],
                                  runs, server.client_environment())
            print(f"The numbers in {code} chosen on the Progress screen, {code}/{NUMBER}.wav:")
            other_median = report(f"paplay, {code}/{NUMBER}.wav (the floor)", other_floor)
            report(f"the player script, {code}/{NUMBER}.wav", other_script)
            other_click_median = report("click on the number label", other_click)
            print(f"  ratio click / floor: {other_click_median / other_median:.2f}")
            print(f"  ratio {code} click / English click: {other_click_median / click_median:.2f}")
    finally:
        if program:
            program.close()
        folder.remove()
        monitor.stop()
        server.stop()


if __name__ == "__main__":
    main()
