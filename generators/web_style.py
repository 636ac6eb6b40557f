# SPDX-License-Identifier: MIT
"""The page's style: its own layout (web/page.css) and the skin's style sheet
turned into CSS, with each window's and control's designed box, every length
in designed pixels. Standard library only."""
import re

from forms import PICTURE_SIDE, read_style_sheet

# The skin's selectors and the page's elements they dress.
SELECTORS = {
    "*": ".form, .form *",
    "QMainWindow, QDialog": ".form",
    "QLabel": ".label",
    "QPushButton": ".form button",
    "QPushButton:hover": ".form button:hover",
    "QPushButton:pressed": ".form button:active",
    "QPushButton:focus": ".form button:focus-visible",
    "QPushButton:disabled": ".form button:disabled",
    "QLineEdit": ".form input",
    "QLineEdit:hover": ".form input:hover",
    "QLineEdit:focus": ".form input:focus",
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


def gradient(value):
    """qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 A, stop: 1 B) as CSS."""
    match = re.fullmatch(r"qlineargradient\(([^)]*)\)", value)
    if not match:
        return value
    stops = re.findall(r"stop:\s*([\d.]+)\s+(#[0-9a-fA-F]{6})", match.group(1))
    return "linear-gradient(to bottom, " + ", ".join(f"{c} {float(p) * 100:g}%" for p, c in stops) + ")"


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
                selection.append(f"{key[len('selection-'):]}: {value}")
            else:
                plain.append(f"{key}: {gradient(value)}")
        rules.append(f"{css} {{ {'; '.join(plain)} }}")
        if selection:
            rules.append(f"{css}::selection {{ {'; '.join(selection)} }}")
    return "\n".join(rules)


WINDOW_BORDER = 1  # pixels each side of a window


def designed(css):
    """Each length in pixels as designed pixels, which the page's --px sizes."""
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
        colour = f" color: {c.colour};" if c.colour else ""
        rules.append(f'#{form.name} [data-control="{c.name}"] {{ left: {x}px; top: {y}px; width: {w}px; '
                     f'height: {h}px; z-index: {z};{colour} }}')
    return "\n".join(rules)


def page_style(layout, skin, forms):
    """The whole style sheet: the layout (its text), the skin's (a path), and
    the forms' boxes."""
    return ":root { --px: 1px; }" + designed(layout.replace("BORDER", f"{WINDOW_BORDER}px") + skin_rules(skin) + "\n"
                                             + "".join(box_rules(form) + "\n" for form in forms))


def page_colour(layout, name):
    """One of the page's own colours, as its layout defines it."""
    return re.search(rf"{name}:\s*(#[0-9a-fA-F]{{6}})", layout).group(1)
