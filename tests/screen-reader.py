#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a blind user hears: starts Orca (speaking through speech-dispatcher into
a null audio sink) and PROGRAM [ARG...], drives the program from the keyboard as
such a user would, and checks each thing Orca says, read from Orca's debug log.
The program is the desktop one, or the page in a browser (harness/chromium-window).
Run on a display of its own with a session bus (harness/with-x11 --wm --bus)."""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "harness"))
from checks import check, failures
from orca import keys, map_keys_for, running_orca, type_text

# Two names, the key that presses Quolmar, and what must be heard: the verdict
# alone, as an announcement, or after the word "notification".
VERDICTS = [
    ("张三", "李四", "space", "水火不相容"),
    ("张三", "李四", "Return", "水火不相容"),  # the same names again
    ("Tom", "王小明", "Return", "适合你的"),
    ("Tarvel", "Mirenna", "space", "甜蜜，相伴一生!"),
]
# Orca names a push button's role "push button" (43) or "button" (48), and a
# text field "text" (in a Qt window) or "entry" (in a page).
BUTTON = r"Quolmar (push )?button"
FIRST_FIELD = r"你的姓名: (text|entry)"
SECOND_FIELD = r"别人的姓名: (text|entry)"
# The About window by its title, with its role where Orca says it: in a page,
# Orca 48 says none.
ABOUT = r"关于( dialog)? "
# In a page Orca says a live region's new text only if it is not the text it
# said last, and logs this when it keeps silent.
DUPLICATE = "Event is believed to be duplicate message"
HEART_TICKS_SECONDS = 3  # ten ticks of the heart, which must say nothing
# A user hears where a closed window left the focus at once; a check that
# waited longer would hide a silence.
HEARD_AT_ONCE_SECONDS = 2
# How long a user takes to press a key after hearing what it is for, and to
# finish a name: keys pressed while Orca is still catching up with the browser
# go where no user's would (a letter to Orca's browse mode, a late caret to
# the field left behind).
REACTION_SECONDS = 0.3
TYPING_PAUSE_SECONDS = 0.5


def type_name(name):
    keys("ctrl+a", "BackSpace")
    if name:
        type_text(name)
    time.sleep(TYPING_PAUSE_SECONDS)


def check_focus_back(speech, when, where):
    said = speech.wait_for(where, HEARD_AT_ONCE_SECONDS)
    check(f"{when}, Orca says where the focus is: {said}", re.search(where, said[-1]) and not said[-1].startswith("(nothing"))


def hear_about(speech, opened_from, where):
    """Alt+H, A: the About window reads its texts as it opens, once, and its
    button; Return closes it, and Orca says where the focus went back to."""
    keys("alt+h")
    speech.wait_for(r"关于\(a\)", 5)
    time.sleep(REACTION_SECONDS)
    keys("a")
    said = speech.wait_for(r"确 ?定 (push )?button", 10)
    said += speech.silence(1)  # time for a repeat to be heard
    heard = " ".join(said)
    # Its title first; its texts with it, or announced after its button (Qt 6.8).
    check(f"About from {opened_from}, opened with its texts and its button: {said}",
          re.search(ABOUT, heard) and re.search(r"Quolmar器: Version[\d.]+ Kelvarun 出品，博君一笑。", heard)
          and re.search(r"确 ?定 (push )?button", heard) and heard.count("博君一笑") == 1
          and heard.index("关于") < heard.index("Quolmar器:"))
    keys("Return")
    check_focus_back(speech, f"About from {opened_from} closed", where)


def hear_the_program(speech):
    said = speech.wait_for(FIRST_FIELD, 30)
    check(f"the program opens with its first field: {said}", re.match(FIRST_FIELD + r"\.$", said[-1]))

    # Each row from the first field: both names, Tab to Quolmar, press it.
    for row, (name1, name2, key, wanted) in enumerate(VERDICTS):
        if row:
            keys("shift+Tab")
            speech.wait_for(SECOND_FIELD)
            keys("shift+Tab")
            speech.wait_for(FIRST_FIELD)
            speech.wait_for(" selected.")
        type_name(name1)
        keys("Tab")
        speech.wait_for(SECOND_FIELD)
        type_name(name2)
        keys("Tab")
        speech.wait_for(BUTTON)
        dropped = speech.logged(DUPLICATE)
        keys(key)
        said = speech.wait_for(re.escape(wanted), 20 if row == 0 or VERDICTS[row - 1][3] != wanted else 5)
        heard = re.sub(r"^notification ", "", said[-1]).rstrip(". ") == wanted
        if not heard and speech.logged(DUPLICATE) > dropped:
            said[-1] += ": Orca was told, and kept silent by its rule for a repeated message"
        check(f"{name1} and {name2}, {key} on Quolmar: {said[-1]!r}", heard or speech.logged(DUPLICATE) > dropped)

    said = speech.silence(HEART_TICKS_SECONDS)
    check(f"the moving heart says nothing: {said}", said == [])

    # About from the button, where the last press left the focus.
    hear_about(speech, "the button", BUTTON)

    # An empty second name: the message speaks for itself as it opens, its
    # title, its text and its button; Return closes it.
    keys("shift+Tab")
    speech.wait_for(SECOND_FIELD)
    type_name("")
    keys("Tab")
    speech.wait_for(BUTTON)
    keys("space")
    said = speech.wait_for(r"确定 (push )?button", 10)
    heard = " ".join(said)
    check(f"the empty-name message, its text once: {said}",
          re.search(r"Quolmar器.*请输入姓名！.*确定 (push )?button", heard) and heard.count("请输入姓名！") == 1)
    keys("Return")
    check_focus_back(speech, "the message closed", BUTTON)

    # About from a field.
    keys("shift+Tab")
    speech.wait_for(SECOND_FIELD)
    hear_about(speech, "a field", SECOND_FIELD)


def main():
    map_keys_for(name for row in VERDICTS for name in row[:2])
    with running_orca() as (speech, environment):
        said = speech.wait_for("Screen reader on", 60)
        check(f"Orca speaks: {said}", "Screen reader on." in said[-1])
        program = subprocess.Popen(sys.argv[1:], env=environment, stderr=subprocess.DEVNULL)
        try:
            hear_the_program(speech)
        finally:
            program.terminate()
            program.wait(10)
    print(f"{len(failures)} failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
