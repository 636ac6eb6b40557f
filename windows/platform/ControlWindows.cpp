// SPDX-License-Identifier: MIT
#include "ControlWindows.h"

#include <commctrl.h>

namespace quolmar {

ControlWindow WindowFor(const ControlSpec& control)
{
    ControlWindow window{WC_STATICW, WS_CHILD | WS_CLIPSIBLINGS | (control.visible ? WS_VISIBLE : 0u), control.text};
    switch (control.kind) {
    case ControlKind::Label:
        // A fixed box that clips its text, as the form's labels do; SS_NOTIFY
        // for the mouse, which the result line's tooltip watches.
        window.style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY;
        break;
    case ControlKind::Link:
        // The system's link control, its whole text the one link.
        window.windowClass = WC_LINK;
        window.style |= WS_TABSTOP;
        window.text = ControlText(control, window.text);
        break;
    case ControlKind::Picture:
        window.style |= SS_ICON;
        window.text.clear();
        break;
    case ControlKind::Bevel:
        window.style |= control.width < control.height ? SS_ETCHEDVERT : SS_ETCHEDHORZ;
        break;
    case ControlKind::Edit:
        window.windowClass = WC_EDITW;
        window.style |= WS_TABSTOP | ES_AUTOHSCROLL;
        break;
    case ControlKind::Button:
        window.windowClass = WC_BUTTONW;
        window.style |= WS_TABSTOP | BS_OWNERDRAW;  // drawn by the skin; a push button to everything else
        break;
    }
    return window;
}

std::wstring ControlText(const ControlSpec& control, const std::wstring& text)
{
    return control.kind == ControlKind::Link ? L"<a>" + text + L"</a>" : text;
}

HFONT CreateFormFont(const WindowSpec& window, UINT dpi)
{
    // GB2312, so that Windows picks a face that has the hanzi where the form's has none.
    return CreateFontW(-MulDiv(window.fontPointSize, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, window.fontFace);
}

HMENU CreateMenuBar(std::span<const MenuSpec* const> menus)
{
    HMENU bar = CreateMenu();
    for (const MenuSpec* menu : menus) {
        HMENU popup = CreatePopupMenu();
        for (const MenuCommandSpec* item : menu->items)
            AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(item->id), item->text);
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), menu->text);
    }
    return bar;
}

}  // namespace quolmar
