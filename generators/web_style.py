# SPDX-License-Identifier: MIT
"""The page's style: its own layout (web/page.css) and the skin's style sheet
turned into CSS, with each window's and control's designed box, every length
in designed pixels; and the same in the system's colours for forced colours
and a wish for more contrast. Standard library only."""
import os
import re

from forms import PICTURE_SIDE, read_style_sheet
from skin_colours import QT_ROLES, ROLES, fill, read_colours

# The skin's selectors and the page's elements they dress.
SELECTORS = {
    "*": ".form, .form *",
    "QMainWindow, QDialog": ".form",
    "QLabel": ".label",
    "quolmar--TLinkLabel": ".form .link",
    "QPushButton": ".form button",
    "QPushButton:hover": ".form button:hover",
    "QPushButton:pressed": ".form button:active",
    "QPushButton:focus": None,  # the page rings the focus itself (page.css), as forced colours keep it
    "QPushButton:disabled": ".form button:disabled",
    "QLineEdit": ".form input",
    "QLineEdit:hover": ".form input:hover",
    "QLineEdit:focus": None,  # likewise
    "QMenuBar": "[role=menubar]",
    "QMenuBar::item": "[role=menubar] > li > [role=menuitem]",
    "QMenuBar::item:selected": "[role=menubar] > li > [role=menuitem]:is(:hover, :focus)",
    "QMenuBar::item:pressed": "[role=menubar] > li > [role=menuitem]:has(+ [role=menu]:not([hidden]))",
    "QMenu": "[role=menu]",
    "QMenu::item": "[role=menu] [role=menuitem]",
    "QMenu::item:selected": "[role=menu] [role=menuitem]:is(:hover, :focus)",
    "QMenu::separator": None,  # the page's menus have none
    "QToolTip": ".working",  # the working a tap shows (on hover, the browser's own tooltip)
}


def css_colours(value):
    """A palette role (the high-contrast style sheet's) as CSS's system colour."""
    return re.sub(r"palette\(([\w-]+)\)", lambda m: ROLES[QT_ROLES[m.group(1)]][2], value)


def gradient(value):
    """qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 A, stop: 1 B) as CSS."""
    match = re.fullmatch(r"qlineargradient\(((?:[^()]|\([^()]*\))*)\)", value)
    if not match:
        return css_colours(value)
    stops = re.findall(r"stop:\s*([\d.]+)\s+(#[0-9a-fA-F]{6}|palette\([\w-]+\))", match.group(1))
    return ("linear-gradient(to bottom, " + ", ".join(f"{css_colours(c)} {float(p) * 100:g}%" for p, c in stops)
            + ")")


def skin_rules(path):
    """The skin's rules, on the page's elements (SELECTORS)."""
    rules = []
    for selector, declarations in read_style_sheet(path).items():
        if selector not in SELECTORS:
            raise SystemExit(f"{path}: no page element for '{selector}'")
        css = SELECTORS[selector]
        if css is None:
            continue
        plain, selection = [], []
        for key, value in declarations.items():
            if key.startswith("selection-"):
                selection.append(f"{key[len('selection-'):]}: {css_colours(value)}")
            else:
                plain.append(f"{key}: {gradient(value)}")
        rules.append(f"{css} {{ {'; '.join(plain)} }}")
        if selection:
            rules.append(f"{css}::selection {{ {'; '.join(selection)} }}")
    return "\n".join(rules)


WINDOW_BORDER = 1  # pixels each side of a window


def designed(css):
    """Each length in pixels as designed pixels, which the page's --px sizes;
    a font's size in its own unit, --fpx, which larger text leaves as it is."""
    css = re.sub(r"(font-size:\s*)(\d+(?:\.\d+)?)px\b", r"\1calc(\2 * var(--fpx))", css)
    return re.sub(r"(?<![\w.#-])(\d+(?:\.\d+)?)px\b", r"calc(\1 * var(--px))", css)


def box_rules(form):
    """Each control's designed box, and the window's, as rules: the page's
    policy allows no style attribute."""
    width, height = form.size
    rules = [f"#{form.name} .client {{ width: {width}px; height: {height}px; font-family: '{form.font_family}'; }}"]
    for z, c in enumerate(form.controls, start=1):  # later controls lie above earlier ones
        x, y, w, h = c.box
        if c.kind == "picture":  # the art at its own size, at the box's top left
            w, h = PICTURE_SIDE, PICTURE_SIDE
        # A link is its text, within its box: the focus rings what is seen,
        # where a box past the window's edge would lose part of the ring.
        size = f"max-width: {w}px; max-height: {h}px" if c.kind == "link" else f"width: {w}px; height: {h}px"
        rules.append(f'#{form.name} [data-control="{c.name}"] {{ left: {x}px; top: {y}px; {size}; z-index: {z}; }}')
    return "\n".join(rules)


def coloured_layout(layout, colours_path):
    """The layout (its text) in the skin's colours, and its first rule, which
    names them, in the system's colours that stand for them."""
    colours = read_colours(colours_path)
    named = re.search(r":root \{(?:[^{}]|\{\w+\})*\}", layout).group(0)
    return (fill(layout, colours, lambda value, role: value, colours_path),
            fill(named, colours, lambda value, role: ROLES[role][2], colours_path))


def page_style(layout, skin, colours, forms):
    """The whole style sheet: the layout (its text), the skin's style sheet (a
    path: skin.qss, and contrast.qss beside it), the skin's colour table (a
    path), and the forms' boxes."""
    own, system = coloured_layout(layout, colours)
    contrast = skin_rules(os.path.join(os.path.dirname(skin), "contrast.qss"))
    return ":root { --px: 1px; --fpx: 1px; }" + designed(
        own.replace("BORDER", f"{WINDOW_BORDER}px") + skin_rules(skin) + "\n"
        + "".join(box_rules(form) + "\n" for form in forms)
        + f"@media (forced-colors: active), (prefers-contrast: more) {{\n{system}\n{contrast}\n}}\n")


def page_colour(layout, name):
    """One of the page's own colours, as its coloured layout defines it."""
    return re.search(rf"{name}:\s*(#[0-9a-fA-F]{{6}})", layout).group(1)
