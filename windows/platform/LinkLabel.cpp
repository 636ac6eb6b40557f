// SPDX-License-Identifier: MIT
#include "LinkLabel.h"

#include <commctrl.h>
#include <windowsx.h>

namespace quolmar {

namespace {

LRESULT CALLBACK WholeBoxIsTheLink(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR pressed)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (wParam == VK_SPACE)
            wParam = VK_RETURN;
        break;
    case WM_NCHITTEST:
        // The control lets the mouse through where its own layout of the text
        // has no link; under Wine at 200 % that missed the text as shown
        // (WindowsProgramAt192Dpi: "a click on the link opens the home page").
        return HTCLIENT;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT)
            break;
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetFocus(link);
        SetCapture(link);
        SetWindowSubclass(link, WholeBoxIsTheLink, 0, TRUE);
        return 0;
    case WM_LBUTTONUP:
        if (pressed) {
            SetWindowSubclass(link, WholeBoxIsTheLink, 0, FALSE);
            ReleaseCapture();
            // Let go over the link: it opens; elsewhere, the click is taken back.
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            RECT box;
            GetClientRect(link, &box);
            if (PtInRect(&box, at)) {
                NMHDR click{link, static_cast<UINT_PTR>(GetDlgCtrlID(link)), static_cast<UINT>(NM_CLICK)};
                SendMessageW(GetParent(link), WM_NOTIFY, click.idFrom, reinterpret_cast<LPARAM>(&click));
            }
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != link)  // another window took the mouse
            SetWindowSubclass(link, WholeBoxIsTheLink, 0, FALSE);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(link, WholeBoxIsTheLink, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(link, message, wParam, lParam);
}

}  // namespace

void MakeWholeBoxTheLink(HWND link)
{
    SetWindowSubclass(link, WholeBoxIsTheLink, 0, FALSE);
}

}  // namespace quolmar
