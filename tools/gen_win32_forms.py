#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the Windows program's window tables from the shared descriptions.

    tools/gen_win32_forms.py --forms forms/Unit1.ui forms/Unit2.ui \\
        --skin resources/skins/Good/skin.qss --output Forms.h

Each Designer form gives its window (name, caption, designed place and client
size) and every control: its kind, box, text, visibility and accessible name
and description; the menu bar gives its menus and commands. The controls are
listed in the order Windows is to hold them (sibling_order), which is also the
order Tab and screen readers follow. The
skin's style sheet gives the colours the Windows program paints with. Both
programs so read one description of what they show. Standard library only.
"""
import argparse
import os
import re
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))

# Designer classes and what the Windows program makes of each.
KINDS = {
    "QLabel": "Label",
    "quolmar::TLinkLabel": "Link",
    "quolmar::TImage": "Picture",
    "QLineEdit": "Edit",
    "QPushButton": "Button",
    "QFrame": "Bevel",
}
# Controls that are components without a window of their own on Windows.
SKIPPED = {"quolmar::TSkinData"}
FIRST_CONTROL_ID = 100  # clear of IDOK and IDCANCEL, which the dialog keys send
FIRST_COMMAND_ID = 200

# The skin's colours: name, selector, property, which colour in the value.
SKIN_COLOURS = [
    ("Text", "*", "color", 0),
    ("WindowTop", "QMainWindow, QDialog", "background", 0),
    ("WindowBottom", "QMainWindow, QDialog", "background", 1),
    ("ButtonTop", "QPushButton", "background", 0),
    ("ButtonBottom", "QPushButton", "background", 1),
    ("ButtonBorder", "QPushButton", "border", 0),
    ("ButtonHotTop", "QPushButton:hover", "background", 0),
    ("ButtonHotBottom", "QPushButton:hover", "background", 1),
    ("ButtonPressedTop", "QPushButton:pressed", "background", 0),
    ("ButtonPressedBottom", "QPushButton:pressed", "background", 1),
    ("ButtonFocusBorder", "QPushButton:focus", "border", 0),
    ("EditBackground", "QLineEdit", "background", 0),
    ("EditBorder", "QLineEdit", "border", 0),
    ("EditFocusBorder", "QLineEdit:focus", "border-color", 0),
    ("MenuBarBackground", "QMenuBar", "background", 1),
    ("MenuBackground", "QMenu", "background", 0),
    ("ToolTipBackground", "QToolTip", "background", 0),
]
SKIN_LENGTHS = [  # name, selector, property: a length in pixels
    ("ButtonRadius", "QPushButton", "border-radius"),
    ("EditRadius", "QLineEdit", "border-radius"),
]


def wide(text):
    """A C++ wide string literal (the file is UTF-8, as the compiler reads it)."""
    return 'L"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def prop(widget, name):
    for p in widget.findall("property"):
        if p.get("name") == name:
            return p[0]
    return None


def text_of(widget, name):
    p = prop(widget, name)
    return p.text or "" if p is not None else ""


def rect_of(widget):
    r = prop(widget, "geometry")
    return [int(r.find(k).text) for k in ("x", "y", "width", "height")]


def relative(path):
    """The path as the source tree names it, wherever the build reads it from."""
    return os.path.relpath(os.path.realpath(path), ROOT)


def identifier(name):
    return re.sub(r"\W", "", name)


# The controls that take the focus, and so a place in the tab order.
FOCUSABLE = {"Edit", "Button", "Link"}


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def sibling_order(controls, tabs):
    """The controls in the order Windows holds its child windows, from form order.

    Windows reads this order three ways: Tab walks it, a screen reader names an
    edit after the text just before it, and the first lies on top. So the
    controls that take the focus keep their places among the others but follow
    the tab order; each label comes just before the field it names (its buddy);
    and a picture lies above what it overlaps (the heart over the result line).
    """
    order = [c["name"] for c in controls]
    by_name = {c["name"]: c for c in controls}
    focusable = [n for n in order if by_name[n]["kind"] in FOCUSABLE]
    in_tab_order = [t for t in tabs if t in focusable] + [n for n in focusable if n not in tabs]
    slots = iter(in_tab_order)
    order = [next(slots) if n in focusable else n for n in order]
    for c in controls:
        if c["buddy"] in by_name:
            order.remove(c["name"])
            order.insert(order.index(c["buddy"]), c["name"])
    for c in controls:
        if c["kind"] == "Picture":
            below = [n for n in order if n != c["name"] and overlaps(c["box"], by_name[n]["box"])
                     and order.index(n) < order.index(c["name"])]
            if below:
                order.remove(c["name"])
                order.insert(order.index(below[0]), c["name"])
    return order


def form(path, out):
    root = ET.parse(path).getroot()
    window = root.find("widget")
    _, _, width, height = rect_of(window)
    position = prop(window, "designedPosition")  # Designer keeps no place of a window's own
    x, y = int(position.find("x").text), int(position.find("y").text)
    name = window.get("name")
    out.append(f"// {name}, from {relative(path)}")
    out.append(f"namespace {name} {{")
    font = prop(window, "font")
    out.append(f"inline constexpr WindowSpec Window{{{wide(name)}, {wide(text_of(window, 'windowTitle'))}, "
               f"{x}, {y}, {width}, {height}, {wide(font.find('family').text)}, {font.find('pointsize').text}}};")
    body = window.find("widget[@class='QWidget']") if window.get("class") == "QMainWindow" else window
    controls = []
    for number, control in enumerate(w for w in body.findall("widget") if w.get("class") not in SKIPPED):
        cls = control.get("class")
        if cls not in KINDS:
            raise SystemExit(f"{path}: no Windows control for {cls} ({control.get('name')})")
        cname = control.get("name")
        controls.append({"name": cname, "kind": KINDS[cls], "box": rect_of(control),
                         "buddy": text_of(control, "buddy")})
        visible = prop(control, "visible")
        shown = "false" if visible is not None and visible.text == "false" else "true"
        cx, cy, cw, ch = rect_of(control)
        pixmap = text_of(control, "pixmap").rsplit("/", 1)[-1].split("_")[0]
        out.append(f"inline constexpr ControlSpec {cname}{{{FIRST_CONTROL_ID + number}, ControlKind::{KINDS[cls]}, "
                   f"{cx}, {cy}, {cw}, {ch}, {wide(text_of(control, 'text'))}, {shown}, "
                   f"{wide(text_of(control, 'accessibleName'))}, {wide(text_of(control, 'accessibleDescription'))}, "
                   f"{wide(pixmap)}}};")
        for extra in control.findall("property[@stdset='0']"):
            out.append(f"inline constexpr wchar_t {cname}{identifier(extra.get('name')[0].upper() + extra.get('name')[1:])}[] = "
                       f"{wide(extra[0].text or '')};")
        style = text_of(control, "styleSheet")
        colour = re.search(r"color:\s*(#[0-9a-fA-F]{6})", style)
        if colour:
            out.append(f"inline constexpr Colour {cname}Colour = {colour_literal(colour.group(1))};")
    tabs = [t.text for t in root.findall("tabstops/tabstop")]
    out.append("// In the order of the window's child windows: see tools/gen_win32_forms.py.")
    out.append("inline constexpr const ControlSpec* Controls[] = {"
               + ", ".join("&" + n for n in sibling_order(controls, tabs)) + "};")
    menubar = window.find("widget[@class='QMenuBar']")
    if menubar is not None:
        actions = {a.get("name"): text_of(a, "text") for a in window.findall("action")}
        command = FIRST_COMMAND_ID
        menus = []
        for menu in menubar.findall("widget[@class='QMenu']"):
            items = []
            for add in menu.findall("addaction"):
                item = add.get("name")
                out.append(f"inline constexpr MenuCommandSpec {item}{{{command}, {wide(actions[item])}}};")
                items.append(item)
                command += 1
            mname = menu.get("name")
            out.append(f"inline constexpr const MenuCommandSpec* {mname}Items[] = {{"
                       + ", ".join("&" + i for i in items) + "};")
            out.append(f"inline constexpr MenuSpec {mname}{{{wide(text_of(menu, 'title'))}, {mname}Items}};")
            menus.append(mname)
        out.append("inline constexpr const MenuSpec* Menus[] = {" + ", ".join("&" + m for m in menus) + "};")
    out.append(f"}}  // namespace {name}")
    out.append("")


def colour_literal(hex_colour):
    return "Colour{0x%s, 0x%s, 0x%s}" % (hex_colour[1:3], hex_colour[3:5], hex_colour[5:7])


def skin(path, out):
    text = re.sub(r"/\*.*?\*/", "", open(path, encoding="utf-8").read(), flags=re.S)
    rules = {}
    for selector, body in re.findall(r"([^{}]+)\{([^}]*)\}", text):
        declarations = rules.setdefault(" ".join(selector.split()), {})
        for declaration in body.split(";"):
            if ":" in declaration:
                key, value = declaration.split(":", 1)
                declarations[key.strip()] = value.strip()
    out.append(f"// The skin, from {relative(path)}")
    out.append("namespace Skin {")
    for name, selector, key, index in SKIN_COLOURS:
        value = rules.get(selector, {}).get(key)
        colours = re.findall(r"#[0-9a-fA-F]{6}", value or "")
        if len(colours) <= index:
            raise SystemExit(f"{path}: no colour {index} in '{selector} {{ {key} }}'")
        out.append(f"inline constexpr Colour {name} = {colour_literal(colours[index])};")
    for name, selector, key in SKIN_LENGTHS:
        value = rules.get(selector, {}).get(key, "")
        match = re.fullmatch(r"(\d+)px", value)
        if not match:
            raise SystemExit(f"{path}: no length in '{selector} {{ {key} }}'")
        out.append(f"inline constexpr int {name} = {match.group(1)};")
    out.append("}  // namespace Skin")
    out.append("")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--forms", nargs="+", required=True)
    parser.add_argument("--skin", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    sources = [relative(p) for p in args.forms + [args.skin]]
    out = [
        f"// Generated by tools/gen_win32_forms.py from {', '.join(sources)}; do not edit.",
        "#pragma once",
        "",
        '#include "FormSpec.h"',
        "",
        "namespace quolmar {",
        "",
    ]
    for path in args.forms:
        form(path, out)
    skin(args.skin, out)
    out.append("}  // namespace quolmar")
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
