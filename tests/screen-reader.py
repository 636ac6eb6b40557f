#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a blind user hears: starts Orca (speaking through speech-dispatcher into
a null audio sink) and PROGRAM, drives the program from the keyboard as such a
user would, and checks each thing Orca says, read from Orca's debug log.
Run on a display of its own with a session bus (tools/with-x11 --wm --bus)."""
import os
import pathlib
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time

# Two names, the key that presses Quolmar, and what must be heard: the verdict
# alone, as an announcement, or after the word "notification".
VERDICTS = [
    ("张三", "李四", "space", "水火不相容"),
    ("张三", "李四", "Return", "水火不相容"),  # the same names again
    ("Tom", "王小明", "Return", "适合你的"),
    ("Tarvel", "Mirenna", "space", "甜蜜，相伴一生!"),
]
# Orca names a push button's role "push button" (43) or "button" (48).
BUTTON = r"Quolmar (push )?button"
HEART_TICKS_SECONDS = 3  # ten ticks of the heart, which must say nothing

failures = []


def check(what, condition):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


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
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)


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


def main():
    map_keys_for(name for row in VERDICTS for name in row[:2])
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
    program = None
    try:
        said = speech.wait_for("Screen reader on", 60)
        check(f"Orca speaks: {said}", "Screen reader on." in said[-1])
        program = subprocess.Popen([sys.argv[1]], env=environment, stderr=subprocess.DEVNULL)
        said = speech.wait_for("你的姓名: text")
        check(f"the program opens with its first field: {said}", "你的姓名: text." in said[-1])

        # Each row from the first field: both names, Tab to Quolmar, press it.
        for row, (name1, name2, key, wanted) in enumerate(VERDICTS):
            if row:
                keys("shift+Tab", "shift+Tab")
                speech.wait_for("你的姓名: text")
                speech.wait_for(" selected.")
            keys("ctrl+a", "BackSpace")
            type_text(name1)
            keys("Tab", "ctrl+a", "BackSpace")
            type_text(name2)
            keys("Tab")
            speech.wait_for(BUTTON)
            keys(key)
            said = speech.wait_for(re.escape(wanted))
            check(f"{name1} and {name2}, {key} on Quolmar: {said[-1]!r}",
                  re.sub(r"^notification ", "", said[-1]).rstrip(". ") == wanted)

        said = speech.silence(HEART_TICKS_SECONDS)
        check(f"the moving heart says nothing: {said}", said == [])

        # An empty second name: the message box speaks for itself; Return closes it.
        keys("shift+Tab", "ctrl+a", "BackSpace", "Tab", "space")
        said = speech.wait_for("请输入姓名！")
        check(f"the empty-name message: {said[-2:]}", said[-2:] == ["alert Quolmar器.", "请输入姓名！"])
        keys("Return")
        speech.wait_for(BUTTON)

        # The About window reads its texts as it opens, once: with its title, or
        # announced right after it.
        # A menu takes the keyboard a moment after it is shown, later on a loaded
        # machine: a key pressed before that goes to the window below.
        for _ in range(3):
            keys("alt+h")
            speech.wait_for(r"关于\(a\)")
            keys("a")
            said = speech.wait_for("关于 dialog", 10)
            if not said[-1].startswith("(nothing"):
                break
            keys("Escape")
        said = said[-1:]
        if "博君一笑" not in said[0]:
            said += speech.wait_for("博君一笑", 10)
        said += speech.silence(1)  # time for a repeat to be heard
        heard = " ".join(said)
        check(f"the About window opens with its texts: {said}",
              heard.startswith("关于 dialog") and re.search(r"Quolmar器: Version[\d.]+ Kelvarun 出品，博君一笑。", heard)
              and heard.count("博君一笑") == 1)
        keys("Return")
    finally:
        if program:
            program.terminate()
            program.wait(10)
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:  # Orca's own shutdown can stall; what it said is in
            orca.kill()
            orca.wait()
    print(f"{len(failures)} failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
