#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the Windows program's window tables from the shared descriptions.

    generators/gen_win32_forms.py --forms forms/Unit1.ui forms/Unit2.ui \\
        --skin resources/skins/Good/skin.qss --colours resources/skins/colours.txt --output Forms.h

Each Designer form gives its window (name, caption, designed place and client
size) and every control: its kind, box, text, visibility and accessible name
and description; the menu bar gives its menus and commands. The controls are
listed in the order Windows is to hold them (sibling_order), which is also the
order Tab and screen readers follow. The skin's colour table gives the colours
the Windows program paints with, and its style sheet the radii. Both programs so read one description of what
they show, through one reader (generators/forms.py). Standard library only.
"""
import argparse
import re

from forms import PICTURE_SIDE, label_of, read_form, read_style_sheet, relative, tab_order
from skin_colours import ROLES, read_colours


def control_kind(c):
    """The ControlKind (FormSpec.h) of a control of the form's kind: Label, Edit, …"""
    return c.kind.capitalize()


FIRST_CONTROL_ID = 100  # clear of IDOK and IDCANCEL, which the dialog keys send
FIRST_COMMAND_ID = 200

SKIN_LENGTHS = [  # name, selector, property: a length in pixels
    ("ButtonRadius", "QPushButton", "border-radius"),
    ("EditRadius", "QLineEdit", "border-radius"),
]


def wide(text):
    """A C++ wide string literal (the file is UTF-8, as the compiler reads it)."""
    return 'L"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def sibling_order(form):
    """The controls in the order Windows holds its child windows, from form order.

    Windows reads this order three ways: Tab walks it, a screen reader names an
    edit after the text just before it, and the first lies on top. So the
    controls that take the focus keep their places among the others but follow
    the tab order; each label comes just before the field it names (its buddy);
    and a picture lies above what it overlaps (the heart over the result line).
    """
    controls = form.controls
    order = [c.name for c in controls]
    by_name = {c.name: c for c in controls}
    in_tab_order = tab_order(form)
    slots = iter(in_tab_order)
    order = [next(slots) if n in in_tab_order else n for n in order]
    for field, label in label_of(form).items():
        if field in by_name:
            order.remove(label)
            order.insert(order.index(field), label)
    for c in controls:
        if c.kind == "picture":
            below = [n for n in order if n != c.name and overlaps(c.box, by_name[n].box)
                     and order.index(n) < order.index(c.name)]
            if below:
                order.remove(c.name)
                order.insert(order.index(below[0]), c.name)
    return order


def form(path, out):
    f = read_form(path)
    x, y = f.position
    width, height = f.size
    out.append(f"// {f.name}, from {relative(path)}")
    out.append(f"namespace {f.name} {{")
    out.append(f"inline constexpr WindowSpec Window{{{wide(f.name)}, {wide(f.caption)}, "
               f"{x}, {y}, {width}, {height}, {wide(f.font_family)}, {f.font_points}}};")
    for number, c in enumerate(f.controls):
        cx, cy, cw, ch = c.box
        out.append(f"inline constexpr ControlSpec {c.name}{{{FIRST_CONTROL_ID + number}, ControlKind::{control_kind(c)}, "
                   f"{cx}, {cy}, {cw}, {ch}, {wide(c.text)}, {'true' if c.visible else 'false'}, "
                   f"{wide(c.accessible_name)}, {wide(c.accessible_description)}, "
                   f"{wide(c.picture)}, {PICTURE_SIDE if c.kind == 'picture' else 0}}};")
    out.append("// In the order of the window's child windows: see generators/gen_win32_forms.py.")
    out.append("inline constexpr const ControlSpec* Controls[] = {"
               + ", ".join("&" + n for n in sibling_order(f)) + "};")
    if f.menus:
        command = FIRST_COMMAND_ID
        for menu in f.menus:
            for item, text in menu.items:
                out.append(f"inline constexpr MenuCommandSpec {item}{{{command}, {wide(text)}}};")
                command += 1
            out.append(f"inline constexpr const MenuCommandSpec* {menu.name}Items[] = {{"
                       + ", ".join("&" + i for i, _ in menu.items) + "};")
            out.append(f"inline constexpr MenuSpec {menu.name}{{{wide(menu.title)}, {menu.name}Items}};")
        out.append("inline constexpr const MenuSpec* Menus[] = {" + ", ".join("&" + m.name for m in f.menus) + "};")
    out.append(f"}}  // namespace {f.name}")
    out.append("")


def colour_literal(hex_colour, role):
    return "Colour{0x%s, 0x%s, 0x%s, %s}" % (hex_colour[1:3], hex_colour[3:5], hex_colour[5:7], ROLES[role][1])


def skin(path, colours_path, out):
    rules = read_style_sheet(path)
    out.append(f"// The skin, from {relative(path)} and {relative(colours_path)}: each colour, and the")
    out.append("// system's colour that stands for it under high contrast.")
    out.append("namespace Skin {")
    for name, (value, role) in read_colours(colours_path).items():
        out.append(f"inline constexpr Colour {name} = {colour_literal(value, role)};")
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
    parser.add_argument("--colours", required=True, help="the skin's colour table")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    sources = [relative(p) for p in args.forms + [args.skin, args.colours]]
    out = [
        f"// Generated by generators/gen_win32_forms.py from {', '.join(sources)}; do not edit.",
        "#pragma once",
        "",
        '#include "FormSpec.h"',
        "",
        "namespace quolmar {",
        "",
    ]
    for path in args.forms:
        form(path, out)
    skin(args.skin, args.colours, out)
    out.append("}  // namespace quolmar")
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
