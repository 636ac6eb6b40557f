#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Starts PROGRAM and reads its AT-SPI tree as a screen reader does: the name
fields labelled by their labels, the focus order, the result line, the About
window's link. Prints what it saw; exits 1 on any fault."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "harness"))
from accessible_tree import find
from checks import check, failures


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        context.iteration(False)
        time.sleep(0.01)


def role(node):
    return node.getRoleName()


def main():
    program = subprocess.Popen([sys.argv[1]], stderr=subprocess.DEVNULL)
    desktop = pyatspi.Registry.getDesktop(0)
    app = None
    for _ in range(200):
        app = find(desktop, lambda n: role(n) == "application" and n.name == "quolmar", 0)
        if app and app.childCount:
            break
        time.sleep(0.05)
    check("the program is on the accessibility bus", app is not None)
    main_window = find(app, lambda n: role(n) == "frame")
    check(f"main window named: {main_window.name!r}", main_window.name == "Quolmar器")

    fields = []
    for label_text in ("你的姓名:", "别人的姓名:"):
        label = find(main_window, lambda n: role(n) == "label" and n.name == label_text)
        field = None
        for relation in label.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                field = relation.getTarget(0)
        check(f"label {label_text!r} labels a text field", field is not None and role(field) == "text")
        labelled_by = [r.getTarget(0).name for r in field.getRelationSet()
                       if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(f"the field is labelled by it: {labelled_by} and named {field.name!r}", labelled_by == [label_text])
        fields.append(field)
    button = find(main_window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Quolmar")
    heart = find(main_window, lambda n: n.name == "心")
    check(f"the heart is named and described: {heart.name!r}, {heart.description!r}",
          heart is not None and heart.description != "")

    # The designed focus order: the two fields, then the button.
    window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(program.pid), "--name", "^Quolmar器$"],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    pump(0.5)
    order = []
    for _ in range(3):
        focused = find(main_window, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
        order.append(focused.name if focused else None)
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        pump(0.3)
    check(f"focus order {order}", order == ["你的姓名:", "别人的姓名:", "Quolmar"])

    # One verdict, pressed as a screen reader does: the result line reads it.
    fields[0].queryEditableText().setTextContents("张三")
    fields[1].queryEditableText().setTextContents("李四")
    actions = button.queryAction()
    actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("Press"))
    pump(0.5)
    result = find(main_window, lambda n: role(n) == "label" and n.name == "水火不相容 ")
    check("the result line reads the verdict", result is not None)
    working = "你的姓名：张 7 + 三 3 = 10 画\n别人的姓名：李 7 + 四 5 = 12 画\n相差 2 画"
    check(f"and describes its working: {result.description!r}", result is not None and result.description == working)

    # The About window's link, reached from the keyboard.
    subprocess.run(["xdotool", "key", "alt+h", "a"], check=True)
    about = None
    for _ in range(100):
        pump(0.05)
        about = find(app, lambda n: role(n) == "dialog" and n.name == "关于")
        if about:
            break
    check("the About window opens, named 关于", about is not None)
    link = find(about, lambda n: n.name == "Kelvarun")
    link_actions = [link.queryAction().getName(i) for i in range(link.queryAction().nActions)]
    check(f"the link: role {role(link)!r}, description {link.description!r}, actions {link_actions}",
          role(link) == "link" and link.description.startswith("https://") and "Press" in link_actions
          and link.getState().contains(pyatspi.STATE_FOCUSABLE))
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    pump(0.3)
    check("Tab reaches the link", link.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "Tab", "Return"], check=True)  # back to the button, which closes
    pump(0.5)

    program.terminate()
    program.wait(10)
    print(f"{len(failures) == 0 and 'all' or len(failures)} {'checks passed' if not failures else 'checks failed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
