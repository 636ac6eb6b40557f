# SPDX-License-Identifier: MIT
"""Orca, for the tests that check what a blind user hears: Orca speaking
through speech-dispatcher into a null audio sink, its spoken lines read from
its debug log, and keys pressed as a user would (xdotool). Run on a display of
its own with a session bus (harness/with-x11 --wm --bus)."""
import contextlib
import os
import pathlib
import pty
import re
import subprocess
import tempfile
import threading
import time


class Speech:
    """Orca's spoken lines, from its debug log. The log is written to a terminal
    (a pty of ours), where Python flushes every line; into a file it would sit
    in a buffer until 8 KiB had gathered."""

    def __init__(self):
        self.master, self.terminal = pty.openpty()
        self.text = ""
        self.lock = threading.Lock()
        self.heard = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.text += chunk.decode(errors="replace").replace("\r\n", "\n")

    def logged(self, text):
        """How many times Orca's log has the text."""
        with self.lock:
            return self.text.count(text)

    def lines(self):
        with self.lock:
            text = self.text
        return [" ".join(line.split()) for line in re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", text, re.S)]

    def wait_for(self, wanted, seconds=20):
        """Everything said from now until a line in which the pattern `wanted` is found."""
        end = time.time() + seconds
        while time.time() < end:
            lines = self.lines()
            for i in range(self.heard, len(lines)):
                if re.search(wanted, lines[i]):
                    said, self.heard = lines[self.heard:i + 1], i + 1
                    return said
            time.sleep(0.05)
        lines = self.lines()
        said, self.heard = lines[self.heard:], len(lines)
        return said + [f"(nothing with {wanted!r} within {seconds} s)"]

    def silence(self, seconds):
        """What was said over the next `seconds`."""
        time.sleep(seconds)
        lines = self.lines()
        said, self.heard = lines[self.heard:], len(lines)
        return said


def keys(*names):
    """Keys and chords ("alt+h"), pressed as a hand does: the modifier down a
    moment before the key, and the key let go before the modifier. (xdotool's
    own chords let go of the modifiers first, and Orca 43 takes the bare key's
    release for one of its own commands: "h", the next heading. Pressed in
    the same instant as its modifier, the key at times opens no menu in Qt.
    The speech tests' About checks open the menu so, with Alt+H.)"""
    for name in names:
        *modifiers, key = name.split("+")
        if not modifiers:
            subprocess.run(["xdotool", "key", "--delay", "60", key], check=True)
            continue
        steps = [step for m in modifiers for step in ("keydown", m, "sleep", "0.06")]
        steps += ["keydown", key, "sleep", "0.06", "keyup", key]
        steps += [step for m in reversed(modifiers) for step in ("sleep", "0.06", "keyup", m)] + ["sleep", "0.06"]
        subprocess.run(["xdotool"] + steps, check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def map_keys_for(texts):
    """Puts every character of the names on a key of its own. xdotool would map
    a character missing from the keyboard to a spare key for a moment, and a
    program that reads the map a moment late types something else."""
    spare = [int(line.split()[1]) for line in subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True,
                                                             check=True).stdout.splitlines()
             if line.split("=")[1].strip() == ""]
    characters = sorted({c for text in texts for c in text if not c.isascii()})
    subprocess.run(["xmodmap"] + [arg for keycode, c in zip(spare, characters)
                                  for arg in ("-e", f"keycode {keycode} = U{ord(c):04X}")], check=True)


def quiet_speech_dispatcher(home):
    """Speech through espeak-ng into libao's null driver: no sound device needed."""
    (home / ".libao").write_text("default_driver=null\n")
    config = home / ".config" / "speech-dispatcher"
    config.mkdir(parents=True)
    (config / "speechd.conf").write_text('AudioOutputMethod "libao"\n'
                                         'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                                         'DefaultModule espeak-ng\n')


@contextlib.contextmanager
def running_orca():
    """Orca, started and speaking; yields (speech, the environment for the
    program it is to read). Orca is stopped afterwards."""
    home = pathlib.Path(tempfile.mkdtemp())
    quiet_speech_dispatcher(home)
    environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                       XDG_DATA_HOME=str(home / ".local" / "share"), LANG="C.UTF-8")
    # Orca looks for other Orcas of this user over the whole machine (pgrep) and
    # stops or yields to them: another run of this test, or the user's own. Here
    # it finds none, and is found by none of theirs.
    alone = home / "bin"
    alone.mkdir()
    (alone / "pgrep").write_text("#!/bin/sh\nexit 1\n")
    (alone / "pgrep").chmod(0o755)
    speech = Speech()
    orca = subprocess.Popen(["orca", "--debug-file=/proc/self/fd/1"],
                            env=dict(environment, PATH=f"{alone}:{os.environ['PATH']}"),
                            stdin=subprocess.DEVNULL, stdout=speech.terminal, stderr=subprocess.DEVNULL)
    try:
        yield speech, environment
    finally:
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:  # Orca's own shutdown can stall; what it said is in
            orca.kill()
            orca.wait()
