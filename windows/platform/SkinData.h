// SPDX-License-Identifier: MIT
#pragma once
// The "(Good)" skin on Windows: the colours of the shared colour table
// (Forms.h), painted with GDI into the system's own controls: the window's
// gradient, label and edit colours, owner-drawn buttons, menu and tooltip
// backgrounds. Under high contrast, each colour is the system's for its role.

#include <windows.h>

#include "FormSpec.h"

namespace quolmar {

class TSkinData {
public:
    TSkinData() = default;
    TSkinData(const TSkinData&) = delete;
    TSkinData& operator=(const TSkinData&) = delete;
    ~TSkinData();

    // The form's client area changed size (it opened, or its DPI changed).
    void Resize(HWND form);

    // The form's messages the skin answers: background, control colours,
    // buttons. True when `result` is the answer.
    bool Handle(HWND form, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // An edit's frame, drawn by the form around the edit's box (form pixels).
    void PaintEditFrame(HDC dc, RECT box, bool focused, UINT dpi) const;
    // The focus round a control that has no frame of its own to show it: a
    // ring two lines deep in the focus's colour, inside `box` (form pixels).
    void PaintFocusRing(HDC dc, RECT box, UINT dpi) const;

    // A button that lights up while the pointer is over it.
    static void TrackHover(HWND button);

    static void SkinMenu(HMENU bar);
    // Reads high contrast anew, as Windows says it changed; true if it did.
    static bool FollowSystem();
    static void SkinToolTip(HWND toolTip);
    // The link control in the skin's link colour, on the window's gradient.
    void SkinLink(HWND link);

private:
    void DrawButton(HWND form, const DRAWITEMSTRUCT& item) const;
    HBRUSH BackgroundFor(HWND form, HWND control, HDC dc) const;

    HBITMAP background_ = nullptr;
    HBRUSH backgroundBrush_ = nullptr;
    HWND link_ = nullptr;
};

}  // namespace quolmar
