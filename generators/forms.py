# SPDX-License-Identifier: MIT
"""Reads the shared descriptions of what the program shows, for every shell's
generator: the Designer forms (forms/*.ui) and the skin's style sheet.

A form gives its window (name, caption, designed place, client size, font) and,
in form order, its controls (class, box, text, visibility, accessible name and
description, picture, buddy, the form's own extra properties), its tab order
and its menus, and whether it is the main window or a dialog. Standard library only.
"""
import os
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

ROOT = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))

# Components on a form that no shell shows as a control.
COMPONENTS = {"quolmar::TSkinData"}

# The pixels each side of the art a picture shows: the larger of the two sizes
# each icon is drawn at (generators/draw_icons.py), shown at its own size.
PICTURE_SIDE = 32

# What each Designer class on a form is, in every shell.
KINDS = {"QLabel": "label", "quolmar::TLinkLabel": "link", "quolmar::TImage": "picture", "QLineEdit": "edit",
         "QPushButton": "button", "QFrame": "bevel"}


@dataclass
class Control:
    name: str
    cls: str
    box: list  # x, y, width, height in pixels at 96 DPI
    text: str
    visible: bool
    accessible_name: str
    accessible_description: str
    picture: str  # the icon a picture shows: "heart", "eye", or ""
    buddy: str  # the control a label names, or ""
    extras: dict = field(default_factory=dict)  # the form's own properties, in order

    @property
    def kind(self):
        """label, link, picture, edit, button or bevel (KINDS)."""
        return KINDS[self.cls]


@dataclass
class Menu:
    name: str
    title: str
    items: list  # (name, text) of each command


@dataclass
class Form:
    path: str
    name: str
    caption: str
    position: tuple  # where the frame opens
    size: tuple  # the client area
    font_family: str
    font_points: int
    controls: list
    tabs: list  # control names in tab order
    menus: list
    menubar: str = ""  # the menu bar's name, where the window has one
    window_class: str = ""  # the Designer class of the window itself

    @property
    def is_main_window(self):
        """The program's main window, which the others open over; the others are dialogs."""
        return self.window_class == "QMainWindow"


# The kinds of control that take the focus, and so a place in the tab order.
FOCUSABLE_KINDS = {"edit", "button", "link"}


def tab_order(form):
    """The controls that take the focus, in the form's tab order (any it leaves
    out after, in form order)."""
    focusable = [c.name for c in form.controls if c.kind in FOCUSABLE_KINDS]
    return [t for t in form.tabs if t in focusable] + [n for n in focusable if n not in form.tabs]


def label_of(form):
    """Each field's label, the one whose buddy it is, by the field's name: the
    label comes just before its field wherever a shell orders controls."""
    return {c.buddy: c.name for c in form.controls if c.buddy}


# What a control's "%1" stands for, by the value its form's filledWith names.
FILLED_WITH = ("version", "homePage")


def filled_texts(form, facts):
    """Each control's text with its "%1" filled in, in one pass, by the fact its
    filledWith property names (a key of facts: FILLED_WITH); the others as the
    form holds them. A fact holding "%1" is kept as it is."""
    texts = {}
    for c in form.controls:
        fact = c.extras.get("filledWith")
        if fact is None:
            texts[c.name] = c.text
            continue
        if fact not in FILLED_WITH or "%1" not in c.text:
            raise SystemExit(f"{relative(form.path)}: {c.name} is filled with '{fact}', "
                             f"which needs a %1 and one of {', '.join(FILLED_WITH)}")
        texts[c.name] = facts[fact].join(c.text.split("%1"))
    return texts


def relative(path):
    """The path as the source tree names it, wherever the build reads it from."""
    return os.path.relpath(os.path.realpath(path), ROOT)


def _prop(widget, name):
    for p in widget.findall("property"):
        if p.get("name") == name:
            return p[0]
    return None


def _text(widget, name):
    p = _prop(widget, name)
    return p.text or "" if p is not None else ""


def _rect(widget):
    r = _prop(widget, "geometry")
    return [int(r.find(k).text) for k in ("x", "y", "width", "height")]


def read_form(path):
    root = ET.parse(path).getroot()
    window = root.find("widget")
    _, _, width, height = _rect(window)
    position = _prop(window, "designedPosition")  # Designer keeps no place of a window's own
    font = _prop(window, "font")
    body = window.find("widget[@class='QWidget']") if window.get("class") == "QMainWindow" else window
    controls = []
    for widget in body.findall("widget"):
        if widget.get("class") in COMPONENTS:
            continue
        if widget.get("class") not in KINDS:
            raise SystemExit(f"{relative(path)}: no shell has a control for {widget.get('class')} ({widget.get('name')})")
        visible = _prop(widget, "visible")
        controls.append(Control(
            name=widget.get("name"), cls=widget.get("class"), box=_rect(widget), text=_text(widget, "text"),
            visible=not (visible is not None and visible.text == "false"),
            accessible_name=_text(widget, "accessibleName"),
            accessible_description=_text(widget, "accessibleDescription"),
            picture=_text(widget, "pixmap").rsplit("/", 1)[-1].split("_")[0], buddy=_text(widget, "buddy"),
            extras={p.get("name"): p[0].text or "" for p in widget.findall("property[@stdset='0']")}))
    menus = []
    menubar = window.find("widget[@class='QMenuBar']")
    menubar_name = menubar.get("name") if menubar is not None else ""
    if menubar is not None:
        actions = {a.get("name"): _text(a, "text") for a in window.findall("action")}
        for menu in menubar.findall("widget[@class='QMenu']"):
            items = [(add.get("name"), actions[add.get("name")]) for add in menu.findall("addaction")]
            menus.append(Menu(menu.get("name"), _text(menu, "title"), items))
    return Form(path=path, name=window.get("name"), caption=_text(window, "windowTitle"),
                position=(int(position.find("x").text), int(position.find("y").text)), size=(width, height),
                font_family=font.find("family").text, font_points=int(font.find("pointsize").text),
                controls=controls, tabs=[t.text for t in root.findall("tabstops/tabstop")], menus=menus,
                menubar=menubar_name, window_class=window.get("class"))


def read_style_sheet(path):
    """Each selector's declarations, property: value, comments left out."""
    text = re.sub(r"/\*.*?\*/", "", open(path, encoding="utf-8").read(), flags=re.S)
    rules = {}
    for selector, body in re.findall(r"([^{}]+)\{([^}]*)\}", text):
        declarations = rules.setdefault(" ".join(selector.split()), {})
        for declaration in body.split(";"):
            if ":" in declaration:
                key, value = declaration.split(":", 1)
                declarations[key.strip()] = value.strip()
    return rules
