#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the program as one web page, from the same descriptions the desktop
programs are built from.

    generators/gen_web_page.py --forms forms/Unit1.ui forms/Unit2.ui \\
        --skin resources/skins/Good/skin.qss --colours resources/skins/colours.txt --engine engine.wasm \\
        --scripts web/platform/*.js web/Unit2.js web/Unit1.js web/Project1.js --layout web/page.css --service-worker web/sw.js \\
        --desktop-entry packaging/quolmar.desktop.in \\
        --version 2.0 --home-page https://kelvarun.example --output quolmar.html --site site

The forms give each window and its controls (texts, boxes, font, tab order,
menus, pictures' names and descriptions); the skin's style sheet gives the
gradients and radii, and its colour table the colours, turned into CSS
(web_style.py); the icons are
drawn from the same art as the desktop ones. This file writes the HTML and the
page as one file, which holds everything itself (engine, script, style,
pictures) and allows nothing else (its Content-Security-Policy); web_site.py
writes the same as a site. Standard library only.
"""
import argparse
import base64
import hashlib
import html
import json
import re

from draw_icons import ICONS
from forms import PICTURE_SIDE, filled_texts, label_of, read_form, relative, tab_order
from web_site import write_site
from web_style import WINDOW_BORDER, coloured_layout, page_style


# The ids of what the page's script finds by id; the script has them as
# PageIds (page_ids), and the markup here gives them.
MESSAGE_ID = "Message"
MESSAGE_TEXT_ID = f"{MESSAGE_ID}-text"
CLOSED_ID = "Closed"
ENGINE_ID = "engine"


def working_id(form, c):
    return f"{form.name}-{c.name}-working"


def page_ids(main_form, about_form):
    result_line = next(c for c in main_form.controls if is_result_line(c))
    return {"mainWindow": main_form.name, "about": about_form.name, "message": MESSAGE_ID,
            "messageText": MESSAGE_TEXT_ID, "closed": CLOSED_ID, "engine": ENGINE_ID,
            "working": working_id(main_form, result_line)}


def page_script(paths, ids):
    """The page's script: the ids it shares with the markup, then its rooms in
    the order given, joined, without the lines that are only comments (they
    stay in web/)."""
    rooms = []
    for path in paths:
        lines = open(path, encoding="utf-8").read().splitlines()
        rooms += [line for line in lines if line.strip() and not line.lstrip().startswith("//")]
    return "\n".join(['"use strict";', f"const PageIds = Object.freeze({json.dumps(ids, ensure_ascii=False)});"]
                     + rooms) + "\n"


def esc(text):
    return html.escape(text, quote=True)


def access(text):
    """A caption with its access key, "系统(&s)": its text with the letter marked, and the letter."""
    match = re.search(r"&(\w)", text)
    key = match.group(1).lower() if match else ""
    shown = esc(text.replace("&", "", 1))
    if match:
        at = text.index("&")
        shown = esc(text[:at]) + f"<u>{esc(text[at + 1])}</u>" + esc(text[at + 2:])
    return shown, key


def icon(name, factor=1):
    return "data:image/png;base64," + base64.b64encode(ICONS[name](PICTURE_SIDE).png(factor)).decode()


def is_result_line(c):
    """The label that shows the verdict, which the working explains."""
    return "working" in c.extras


def control_html(form, c, texts):
    kind = c.kind
    common = f'data-control="{c.name}"'
    text = texts.get(c.name, c.text)
    if kind == "label" and c.buddy:
        return f'<label class="label" for="{form.name}-{c.buddy}" {common}>{esc(text)}</label>'
    if kind == "label":
        if is_result_line(c):
            # The result line: a polite live region named by the text inside
            # it, its working (title) its description and tooltip both. Named
            # by itself, Firefox names it by the title, and a screen reader
            # says a live region's name before its news (Orca;
            # WebPageSpeechInFirefox hears each verdict alone).
            return (f'<div class="label" id="{form.name}-{c.name}" role="status" aria-live="polite" '
                    f'aria-labelledby="{form.name}-{c.name}-text" {common}>'
                    f'<span id="{form.name}-{c.name}-text">{esc(text)}</span></div>')
        return f'<div class="label" id="{form.name}-{c.name}" {common}>{esc(text)}</div>'
    if kind == "link":
        return (f'<a class="link" href="{esc(texts["home"])}" target="_blank" rel="noopener noreferrer" '
                f'{common}>{esc(text)}</a>')
    if kind == "picture":
        described = f' aria-describedby="{form.name}-{c.name}-description"' if c.accessible_description else ""
        hidden = "" if c.visible else " hidden"
        tag = (f'<img class="picture" src="{icon(c.picture)}" alt="{esc(c.accessible_name)}"{described}{hidden} '
               f'{common}>')
        if c.accessible_description:
            tag += (f'<span class="visually-hidden" id="{form.name}-{c.name}-description">'
                    f'{esc(c.accessible_description)}</span>')
        return tag
    if kind == "edit":
        # The main window opens with the focus on its first field, as on the desktop.
        first = " autofocus" if form.is_main_window and tab_order(form)[:1] == [c.name] else ""
        # Its maximum length is the engine's, which the script sets.
        return (f'<input type="text" id="{form.name}-{c.name}" autocomplete="off" '
                f'spellcheck="false"{first} {common}>')
    if kind == "button":
        return f'<button type="button" {common}>{esc(text)}</button>'
    return f'<div class="bevel" aria-hidden="true" {common}></div>'


def dom_order(form):
    """Focusable controls in tab order, each label just before the field it
    names; the others in form order before them, but for the result line,
    after them: it is the Tab stop after the button while it has a working."""
    focusable = tab_order(form)
    labels = label_of(form)
    results = [c.name for c in form.controls if is_result_line(c)]
    order = [c.name for c in form.controls
             if c.name not in focusable and c.name not in labels.values() and c.name not in results]
    for name in focusable:
        if name in labels:
            order.append(labels[name])
        order.append(name)
    return order + results


def window_html(form, texts):
    by_name = {c.name: c for c in form.controls}
    controls = "\n".join(control_html(form, by_name[n], texts) for n in dom_order(form))
    menubar = ""
    if form.menus:
        menus = []
        for menu in form.menus:
            title, key = access(menu.title)
            items = []
            for name, text in menu.items:
                shown, item_key = access(text)
                items.append(f'<li role="none"><span role="menuitem" tabindex="-1" data-control="{name}" '
                             f'data-access-key="{item_key}">{shown}</span></li>')
            menus.append(f'<li role="none"><span role="menuitem" tabindex="{0 if not menus else -1}" '
                         f'aria-haspopup="true" data-control="{menu.name}" '
                         f'data-access-key="{key}">{title}</span>'
                         f'<ul role="menu" hidden aria-label="{esc(menu.title.replace("&", ""))}">{"".join(items)}</ul></li>')
        menubar = f'<ul role="menubar" data-control="{form.menubar}">{"".join(menus)}</ul>'
    titlebar = (f'<div class="titlebar" id="{form.name}-caption"><img src="{icon("mainicon")}" alt="">'
                f'<span>{esc(form.caption)}</span></div>')
    client = f'<div class="client">\n{controls}\n</div>'
    # The working as a tap shows it, beside the result line and outside the
    # client area, which clips. Seen only: a screen reader has it as the
    # line's description.
    client += "".join(f'\n<div class="working" id="{working_id(form, c)}" aria-hidden="true" hidden></div>'
                      for c in form.controls if is_result_line(c))
    if form.is_main_window:
        # Its whole width, for fitting it to the screen before any layout.
        return (f'<main class="form" id="{form.name}" aria-labelledby="{form.name}-caption" '
                f'data-width="{form.size[0] + 2 * WINDOW_BORDER}">\n{titlebar}\n'
                f'{menubar}\n{client}\n</main>')
    texts_ids = " ".join(f"{form.name}-{c.name}" for c in form.controls if c.kind == "label")
    return (f'<dialog class="form" id="{form.name}" aria-labelledby="{form.name}-caption" '
            f'aria-describedby="{texts_ids}">\n{titlebar}\n{client}\n</dialog>')


def message_html(caption):
    # A dialog, as a message box is to screen readers: they read it out as it opens.
    m = MESSAGE_ID
    return (f'<dialog class="form message" id="{m}" role="dialog" aria-labelledby="{m}-caption" '
            f'aria-describedby="{MESSAGE_TEXT_ID}">\n<div class="titlebar" id="{m}-caption"><span>{esc(caption)}</span></div>\n'
            f'<p id="{MESSAGE_TEXT_ID}"></p>\n<div class="buttons"><button type="button" data-control="OK" '
            f'>确定</button></div>\n</dialog>')


# What a tab says when 退出 has ended the program and the browser keeps the
# tab (a script may close only a tab a script opened), and its way back.
CLOSED_TEXT = "Quolmar器 已退出，可以关闭此标签页了。"
REOPEN_TEXT = "重新打开"


def closed_html():
    # The focus goes to the button, which a screen reader says with the text.
    return (f'<section id="{CLOSED_ID}" class="closed" hidden>\n<p id="{CLOSED_ID}-text">{esc(CLOSED_TEXT)}</p>\n'
            f'<button type="button" aria-describedby="{CLOSED_ID}-text">{esc(REOPEN_TEXT)}</button>\n</section>')


def sha256(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def write_page(path, page, style, script, wasm):
    """The page as one file: everything inside it, its script and style
    allowed by hash, nothing else."""
    policy = (f"default-src 'none'; script-src {sha256(script)} 'wasm-unsafe-eval'; style-src {sha256(style)}; "
              "img-src data:; base-uri 'none'; form-action 'none'")
    head = (f'<meta http-equiv="Content-Security-Policy" content="{policy}">\n'
            f'<link rel="icon" href="{icon("mainicon")}">\n<style>{style}</style>')
    body_end = (f'<script type="application/wasm-base64" id="{ENGINE_ID}">{base64.b64encode(wasm).decode()}</script>\n'
                f'<script>{script}</script>')
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(page(head, body_end))


def page_html(head, body_end, main_form, about_form, about_texts, description, sources):
    return f"""<!DOCTYPE html>
<!-- Generated by generators/gen_web_page.py from {sources} and the engine; do not edit. -->
<html lang="zh-CN">
<head>
<meta charset="utf-8">
{head}
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="{esc(description)}">
<title>{esc(main_form.caption)}</title>
</head>
<body>
{window_html(main_form, {})}
{window_html(about_form, about_texts)}
{message_html(main_form.caption)}
{closed_html()}
{body_end}
</body>
</html>
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--forms", nargs=2, required=True, metavar=("MAIN", "ABOUT"))
    parser.add_argument("--skin", required=True, help="skin.qss, with contrast.qss beside it")
    parser.add_argument("--colours", required=True, help="the skin's colour table")
    parser.add_argument("--engine", required=True, help="the engine's .wasm")
    parser.add_argument("--scripts", nargs="+", required=True, help="the script's rooms, in the order they join")
    parser.add_argument("--layout", required=True, help="the page's own style sheet (web/page.css)")
    parser.add_argument("--service-worker", required=True, help="the site's service worker (web/sw.js)")
    parser.add_argument("--desktop-entry", required=True, help="its Comment[zh_CN] describes the page")
    parser.add_argument("--version", required=True)
    parser.add_argument("--home-page", required=True)
    parser.add_argument("--output", required=True, help="the page as one file")
    parser.add_argument("--site", required=True, help="a folder for the same as separate files")
    args = parser.parse_args()
    main_form, about_form = read_form(args.forms[0]), read_form(args.forms[1])
    about_texts = filled_texts(about_form, {"version": args.version, "homePage": args.home_page})
    about_texts["home"] = args.home_page

    layout = open(args.layout, encoding="utf-8").read()
    style = page_style(layout, args.skin, args.colours, (main_form, about_form))
    script = page_script(args.scripts, page_ids(main_form, about_form))
    wasm = open(args.engine, "rb").read()
    description = re.search(r"^Comment\[zh_CN\]=(.+)$", open(args.desktop_entry, encoding="utf-8").read(), re.M).group(1)
    sources = ", ".join(relative(p) for p in args.forms + [args.skin, args.colours, args.layout] + args.scripts + [args.desktop_entry])

    def page(head, body_end):
        return page_html(head, body_end, main_form, about_form, about_texts, description, sources)

    write_page(args.output, page, style, script, wasm)
    write_site(args.site, page, main_form.caption, coloured_layout(layout, args.colours)[0], style, script, wasm, args.service_worker)


if __name__ == "__main__":
    main()
