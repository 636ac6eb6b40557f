#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Names typed as a Chinese user types them, through a real pinyin input method
(harness/with-input-method), into PROGRAM [ARG...]: the Qt program, or the page
in a browser's window (harness/chromium-window, harness/firefox-window). Keys
go in as the X server's own (xdotool), or on Wayland under sway
(harness/with-wayland sway) as a virtual keyboard's (wtype) and a virtual
pointer's; what each field and the result line then hold is read over
AT-SPI, and the working the result line describes is compared with the
engine's for the fields' texts (ORACLE: name_strokes_of). Run with a session
bus of its own (harness/with-x11 --wm --bus).
    tests/input-method.py [--virtual-pointer PATH --screenshots DIR] ORACLE PROGRAM [ARG...]
(sway headless has no pointer of its own: PATH is tests/wayland's, which
gives it one. On Wayland, DIR gets screenshots of the window before and
while it composes, by grim.)"""
import json
import os
import re
import struct
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "harness"))
from accessible_tree import find, wait_for
from checks import check, failures

METHOD = os.environ["QUOLMAR_INPUT_METHOD"]
FIREFOX = False  # the program is the page in Firefox
PROMPT = "想知道你们之间的关系吗?"
CAPACITY = 32767
HAN = re.compile(r"^[\u3400-\u9fff]+$")
# How long an input method takes with a key, at the most a user would notice.
SETTLE_SECONDS = 0.4


# On Wayland (with-wayland takes DISPLAY away from its client), under sway.
WAYLAND = "WAYLAND_DISPLAY" in os.environ and "DISPLAY" not in os.environ


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def wtype(*arguments):
    subprocess.run(["wtype", *arguments], check=True)


pointer = None  # the virtual pointer's process, on Wayland


def start_pointer(path):
    global pointer
    outputs = json.loads(subprocess.run(["swaymsg", "-t", "get_outputs"], capture_output=True, check=True).stdout)
    width = max(o["rect"]["x"] + o["rect"]["width"] for o in outputs)
    height = max(o["rect"]["y"] + o["rect"]["height"] for o in outputs)
    pointer = subprocess.Popen([path, str(width), str(height)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               text=True)
    tell_pointer(None)


def tell_pointer(command):
    if command:
        pointer.stdin.write(command + "\n")
        pointer.stdin.flush()
    if pointer.stdout.readline().strip() != "ok":
        raise SystemExit(f"input-method: the virtual pointer failed at {command or 'its start'}")


def keys(*names):
    for name in names:
        if not WAYLAND:
            xdotool("key", "--delay", "80", name)
            continue
        *modifiers, key = name.split("+")
        wtype(*[a for m in modifiers for a in ("-M", m)], "-k", key, *[a for m in modifiers for a in ("-m", m)])
        time.sleep(0.08)
    time.sleep(SETTLE_SECONDS)


def type_keys(letters):
    if WAYLAND:
        wtype("-d", "80", letters)
    else:
        xdotool("type", "--delay", "80", letters)
    time.sleep(SETTLE_SECONDS)


def focused_window():
    """Sway's node for the focused window: a Wayland client knows its places
    only within its own window."""
    tree = json.loads(subprocess.run(["swaymsg", "-t", "get_tree"], capture_output=True, check=True).stdout)
    nodes = [tree]
    while nodes:
        node = nodes.pop()
        if node.get("focused") and node.get("pid"):
            return node
        nodes += node.get("nodes", []) + node.get("floating_nodes", [])
    raise SystemExit("input-method: sway has no focused window")


def window_origin():
    """Where the focused window's surface is on sway's screen."""
    node = focused_window()
    return node["rect"]["x"] + node["window_rect"]["x"], node["rect"]["y"] + node["window_rect"]["y"]


screenshots = None  # where the Wayland run's screenshots go


def window_box():
    """The focused window on sway's screen, its title bar included."""
    node = focused_window()
    r, title = node["rect"], node["deco_rect"]["height"]
    return r["x"], r["y"] - title, r["width"], r["height"] + title


def shoot(name, below=0):
    """The window (and BELOW pixels under it, where a candidate list shows) as
    grim takes it from sway: the file's path."""
    x, y, width, height = window_box()
    path = os.path.join(screenshots, name)
    subprocess.run(["grim", "-g", f"{x},{y} {width}x{height + below}", path], check=True)
    return path


def changed_pixels(before, after, box):
    """How many pixels of BOX (x, y, width, height in the window) differ."""
    crop = f"{box[2]}x{box[3]}+{box[0]}+{box[1]}"
    out = subprocess.run(["compare", "-metric", "AE", f"{before}[{crop}]", f"{after}[{crop}]", "null:"],
                         capture_output=True, text=True)
    return int(float(out.stderr.split()[0])) if out.stderr.split() else 0


def place_of(node):
    if not WAYLAND:
        return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    x, y = window_origin()
    box.x, box.y = box.x + x, box.y + y
    return box


boxes = {}


def click(node):
    """A click in the middle of the node, placed where it was first found (the
    window does not move), so that nothing is asked of the program between
    keys and click."""
    if node not in boxes:
        boxes[node] = place_of(node)
    box = boxes[node]
    x, y = str(box.x + box.width // 2), str(box.y + box.height // 2)
    if WAYLAND:
        tell_pointer(f"move {x} {y}")
        time.sleep(0.1)
        tell_pointer("click")
    else:
        # (--sync would wait for a move that never comes where the pointer already is.)
        xdotool("mousemove", x, y, "sleep", "0.1", "click", "1")
    time.sleep(SETTLE_SECONDS)


def text_of(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


def working_of(oracle, name1, name2):
    """The engine's working of a press with the two names, as one line."""
    data = b"".join(struct.pack("<I", len(n.encode("utf-16-le")) // 2) + n.encode("utf-16-le") for n in (name1, name2))
    out = subprocess.run([oracle, "--working"], input=data, capture_output=True, check=True).stdout
    return " ".join(json.loads(out.decode().splitlines()[0]).split())


def described(line):
    return " ".join(line.description.split())


def input_context_focused():
    """Whether the input method has the focused field's context: keys typed
    before go past it."""
    if METHOD == "fcitx5":
        out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.fcitx.Fcitx5", "/controller",
                              "org.fcitx.Fcitx.Controller1.DebugInfo"], capture_output=True, text=True).stdout
        return "focus:1" in out
    out = subprocess.run(["dbus-send", f"--address={os.environ['IBUS_ADDRESS']}", "--print-reply",
                          "--dest=org.freedesktop.IBus", "/org/freedesktop/IBus", "org.freedesktop.DBus.Properties.Get",
                          "string:org.freedesktop.IBus", "string:CurrentInputContext"], capture_output=True,
                         text=True).stdout
    return "InputContext_" in out


def main():
    global FIREFOX
    global screenshots
    arguments = sys.argv[1:]
    if arguments[:1] == ["--virtual-pointer"]:
        start_pointer(arguments[1])
        arguments = arguments[2:]
    if arguments[:1] == ["--screenshots"]:
        screenshots = arguments[1]
        os.makedirs(screenshots, exist_ok=True)
        arguments = arguments[2:]
    if WAYLAND and not (pointer and screenshots):
        raise SystemExit("input-method: on Wayland, it needs --virtual-pointer and --screenshots")
    oracle, program = arguments[0], arguments[1:]
    FIREFOX = any("firefox" in argument for argument in program)
    # Chromium shows itself over AT-SPI only where a screen reader is said to
    # be on before it starts.
    subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], check=True, capture_output=True)
    started = subprocess.Popen(program, env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        run(oracle)
    finally:
        if pointer:
            pointer.stdin.close()
            pointer.wait(10)
        started.terminate()
        try:
            started.wait(10)
        except subprocess.TimeoutExpired:
            started.kill()
    print(f"{METHOD}: {'all checks passed' if not failures else f'{len(failures)} checks failed'}")
    return 1 if failures else 0


def run(oracle):
    desktop = pyatspi.Registry.getDesktop(0)
    named = lambda name: lambda n: n.getRoleName() in ("text", "entry") and n.name == name
    edit1 = wait_for(lambda: find(desktop, named("你的姓名:")), 60)
    check("the program is on the accessibility bus, with its first field", edit1 is not None)
    if edit1 is None:
        return
    window = edit1
    while window.parent and window.getRoleName() not in ("frame", "document web"):
        window = window.parent
    edit2 = find(window, named("别人的姓名:"))
    button = find(window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Quolmar")
    line = find(window, lambda n: n.name == PROMPT and n.getRoleName() not in ("text", "entry"))
    check("its second field, the button and the result line", edit2 and button and line)
    if not (edit2 and button and line):
        return
    for node in (edit1, edit2, button):
        boxes[node] = place_of(node)

    def into(field, letters=None):
        """The field clicked into, emptied, and the input method waited for."""
        click(field)
        keys("ctrl+a", "BackSpace")
        check(f"the input method has the field's context", wait_for(input_context_focused, 5))
        if letters:
            type_keys(letters)

    def verdict_for_fields(when):
        name1, name2 = text_of(edit1), text_of(edit2)
        if not (name1 and name2):  # a press with an empty field: its message answered, for the cases after
            message = wait_for(lambda: find(desktop, lambda n: n.getRoleName() in ("dialog", "alert")
                                            and n.name == "Quolmar器"
                                            and n.getState().contains(pyatspi.STATE_SHOWING)), 2)
            check(f"{when}: a field is empty ({name1!r}, {name2!r}), the message shown", message is not None)
            keys("Return")
            return
        wanted = working_of(oracle, name1, name2)
        shown = wait_for(lambda: described(line) == wanted and described(line), 2) or described(line)
        check(f"{when}: the working is the fields' own ({name1!r}, {name2!r}): {shown!r}", shown == wanted)

    # Pinyin committed with Space; a candidate picked by its number.
    into(edit1)
    if WAYLAND:
        empty = shoot("before.png")
    type_keys("zhangsan")
    if WAYLAND:
        # The composition shows where it is typed: in the field.
        composing = shoot("composing.png", below=40)
        wx, wy, _, _ = window_box()
        box = boxes[edit1]
        field = (box.x - wx, box.y - wy, box.width, box.height)
        changed = changed_pixels(empty, composing, field)
        check(f"zhangsan, composing: {changed} of the field's {field[2] * field[3]} pixels changed ({composing})",
              changed > 50)
    keys("space")
    name1 = text_of(edit1)
    check(f"zhangsan + Space: {name1!r}, two hanzi", HAN.match(name1) and len(name1) == 2)
    into(edit2, "lisi")
    keys("space")
    first = text_of(edit2)
    into(edit2, "lisi")
    keys("3")  # (fcitx5's second is an English word's spelling, "sisi")
    name2 = text_of(edit2)
    check(f"lisi + 3: {name2!r}, hanzi, the third candidate ({first!r} the first)",
          HAN.match(name2) and HAN.match(first) and name2 != first)
    # Escape cancels a composition.
    type_keys("wang")
    keys("Escape")
    check(f"wang + Esc: the field as it was, {text_of(edit2)!r}", text_of(edit2) == name2)
    click(button)
    verdict_for_fields("a click on the button")
    said = described(line)

    # Return while composing commits it and presses nothing.
    click(edit2)
    keys("End")
    type_keys("zhang")
    keys("Return")
    after = text_of(edit2)
    check(f"zhang + Return: the composition committed, {after!r}, and nothing pressed",
          after.startswith(name2) and len(after) > len(name2) and described(line) == said)

    # A press while composing takes what the input method shows: by a click,
    # and by the accessibility action (a screen reader's, a switch's press),
    # which leaves the focus in the field.
    into(edit2, "san")
    click(button)
    check(f"san, then a click on the button: the composition in the field, {text_of(edit2)!r}",
          len(text_of(edit2)) > 0)
    verdict_for_fields("a click while composing")
    into(edit1, "wang")
    actions = button.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]  # Qt's "Press", the browsers' "press" or "click"
    actions.doAction(next(i for i, name in enumerate(names) if name in ("press", "click")))
    time.sleep(SETTLE_SECONDS)
    check(f"wang, then the button's accessible press: the composition in the field, {text_of(edit1)!r}",
          len(text_of(edit1)) > 0)
    verdict_for_fields("the accessible press while composing")
    keys("Escape")  # whatever is left open

    # A commit that reaches the field's capacity keeps what fits: the field
    # all but full from the clipboard, as a user pastes.
    clipboard = subprocess.Popen(["wl-copy", "--foreground"] if WAYLAND else
                                 ["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    clipboard.stdin.write(("爨" * (CAPACITY - 1)).encode())
    clipboard.stdin.close()
    into(edit1)
    keys("ctrl+v")
    wait_for(lambda: len(text_of(edit1)) == CAPACITY - 1, 5)
    if WAYLAND:
        # Its selection taken, wl-copy ends and removes the copy it served
        # from /tmp, which a kill would leave.
        subprocess.run(["wl-copy", "--clear"], check=False)
        try:
            clipboard.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
    clipboard.kill()
    clipboard.wait()
    type_keys("zhangsan")
    keys("space")
    full = wait_for(lambda: len(text_of(edit1)) == CAPACITY and text_of(edit1), 5) or text_of(edit1)
    if FIREFOX and full == "爨" * (CAPACITY - 1):
        # Firefox ESR 153 with Debian 12's input methods (fcitx5 5.0, IBus
        # 1.5.27) starts no composition in a field this full: the keys change
        # nothing. With Debian 13's it keeps what fits.
        check(f"zhangsan + Space at {CAPACITY - 1} characters: the field kept as it was ({len(full)} characters)",
              True)
        return
    check(f"zhangsan + Space at {CAPACITY - 1} characters: {len(full)} characters, ending {full[-2:]!r}",
          len(full) == CAPACITY and full[-1] == name1[0])


if __name__ == "__main__":
    sys.exit(main())
