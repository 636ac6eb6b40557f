# SPDX-License-Identifier: MIT
"""Reads the skin's colour table (resources/skins/colours.txt) and fills in a
template's {Name}s from it, for every generator that writes a shell's colours.
Standard library only."""
import re

# The system's colours a role stands for under high contrast, in each shell:
# Qt's palette role (as a style sheet names it), Windows' GetSysColor index,
# CSS's system colour.
ROLES = {
    "Window": ("base", "COLOR_WINDOW", "Canvas"),
    "WindowText": ("text", "COLOR_WINDOWTEXT", "CanvasText"),
    "ButtonFace": ("window", "COLOR_BTNFACE", "ButtonFace"),
    "ButtonText": ("window-text", "COLOR_BTNTEXT", "ButtonText"),
    "Highlight": ("highlight", "COLOR_HIGHLIGHT", "Highlight"),
    "HighlightText": ("highlighted-text", "COLOR_HIGHLIGHTTEXT", "HighlightText"),
    "HotLight": ("link", "COLOR_HOTLIGHT", "LinkText"),
    "GrayText": ("mid", "COLOR_GRAYTEXT", "GrayText"),
}
QT_ROLES = {qt: role for role, (qt, _, _) in ROLES.items()}


def read_colours(path):
    """{name: (value "#rrggbb", role)} in the table's order; a colour named by
    another takes that one's value."""
    colours = {}
    for number, line in enumerate(open(path, encoding="utf-8"), start=1):
        fields = line.split()
        if not fields or fields[0].startswith("#"):  # a comment, or nothing
            continue
        if len(fields) != 3 or fields[2] not in ROLES:
            raise SystemExit(f"{path}:{number}: want NAME VALUE ROLE, ROLE one of {', '.join(ROLES)}")
        name, value, role = fields
        if not re.fullmatch(r"#[0-9a-fA-F]{6}", value):
            if value not in colours:
                raise SystemExit(f"{path}:{number}: {value} is no colour above")
            value = colours[value][0]
        if name in colours:
            raise SystemExit(f"{path}:{number}: {name} twice")
        colours[name] = (value.lower(), role)
    return colours


def fill(template, colours, colour_of, where):
    """The template with each {Name} as colour_of(value, role)."""
    def one(match):
        if match.group(1) not in colours:
            raise SystemExit(f"{where}: no colour {match.group(1)} in the table")
        return colour_of(*colours[match.group(1)])
    return re.sub(r"\{(\w+)\}", one, template)
