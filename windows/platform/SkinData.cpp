// SPDX-License-Identifier: MIT
#include "SkinData.h"

#include <commctrl.h>

#include <map>

#include "Dpi.h"
#include "Forms.h"
#include "SystemLibrary.h"
#include "SystemSettings.h"
#include "Text.h"

namespace quolmar {

namespace {

// Under high contrast, each of the skin's colours is the system's colour for its role.
bool highContrast = HighContrastOn();

COLORREF Ref(Colour colour)
{
    return highContrast ? GetSysColor(colour.systemColour) : RGB(colour.red, colour.green, colour.blue);
}

// A brush of the colour as it is painted now: one per colour, kept for the run
// (the skin's few, and the system's for them).
HBRUSH Brush(Colour colour)
{
    static std::map<COLORREF, HBRUSH> brushes;
    const COLORREF painted = Ref(colour);
    HBRUSH& brush = brushes[painted];
    if (!brush)
        brush = CreateSolidBrush(painted);
    return brush;
}

// A vertical gradient over `area`, as the style sheet's qlineargradient.
void FillGradient(HDC dc, RECT area, Colour top, Colour bottom)
{
    const COLORREF from = Ref(top), to = Ref(bottom);
    auto vertex = [](LONG x, LONG y, COLORREF c) {
        return TRIVERTEX{x, y, static_cast<COLOR16>(GetRValue(c) << 8), static_cast<COLOR16>(GetGValue(c) << 8),
                         static_cast<COLOR16>(GetBValue(c) << 8), 0xFF00};
    };
    TRIVERTEX ends[2] = {vertex(area.left, area.top, from), vertex(area.right, area.bottom, to)};
    GRADIENT_RECT rect{0, 1};
    GradientFill(dc, ends, 2, &rect, 1, GRADIENT_FILL_RECT_V);
}

constexpr wchar_t HotProperty[] = L"quolmar.hot";

// An owner-drawn button is not told when the pointer enters or leaves it: it
// is asked to, and marks itself, for DrawButton to read.
LRESULT CALLBACK FollowPointer(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // Leave tracking ends once WM_MOUSELEAVE has been delivered. The property lets only the first
    // move after an entry ask for it and repaint; its removal on leaving makes the next entry ask
    // again.
    if (message == WM_MOUSEMOVE && !GetPropW(button, HotProperty)) {
        SetPropW(button, HotProperty, button);
        TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, 0};
        TrackMouseEvent(&leave);
        InvalidateRect(button, nullptr, FALSE);
    } else if (message == WM_MOUSELEAVE) {
        RemovePropW(button, HotProperty);
        InvalidateRect(button, nullptr, FALSE);
    } else if (message == WM_NCDESTROY) {
        RemovePropW(button, HotProperty);
        RemoveWindowSubclass(button, FollowPointer, 0);
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

// The link control draws its link in the system's link colour, which no
// message changes: it is painted here, in the colour and on the background its
// window gives it (WM_CTLCOLORSTATIC), with the focus rectangle while it has
// the focus. Everything else (keys, clicks, the pointer, what screen readers
// read) stays the control's own.
LRESULT CALLBACK PaintLink(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(link, &paint);
        RECT client;
        GetClientRect(link, &client);
        // The answer is more than the brush: Handle also sets the text colour, the transparent
        // mode and the brush origin in this DC, so the parent must be asked before anything is
        // drawn.
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(GetParent(link), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(link)));
        FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)));
        // The text the link shows: its markup without the tags.
        std::wstring text;
        bool inTag = false;
        // "<a>Site</a>" comes out as "Site": the brackets only switch copying off and on.
        for (wchar_t c : WindowText(link)) {
            if (c == L'<' || c == L'>')
                inTag = c == L'<';
            else if (!inTag)
                text += c;
        }
        RECT box = client;
        const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
        // Measures without drawing: the box shrinks from the client area to the text, so the focus
        // rectangle fits around the words.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format | DT_CALCRECT);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
        if (GetFocus() == link && !(SendMessageW(link, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS))
            DrawFocusRect(dc, &box);
        SelectObject(dc, oldFont);
        EndPaint(link, &paint);
        // Not passed on, or the control would paint its own colours over this.
        return 0;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(link, PaintLink, 0);
    return DefSubclassProc(link, message, wParam, lParam);
}

}  // namespace

void TSkinData::SkinLink(HWND link)
{
    link_ = link;
    SetWindowSubclass(link, PaintLink, 0, 0);
}

void TSkinData::TrackHover(HWND button)
{
    SetWindowSubclass(button, FollowPointer, 0, 0);
}

// The object owns both handles, hence no copying: two copies would delete the same brush and
// bitmap.
TSkinData::~TSkinData()
{
    if (backgroundBrush_)
        DeleteObject(backgroundBrush_);
    if (background_)
        DeleteObject(background_);
}

void TSkinData::Resize(HWND form)
{
    RECT client;
    GetClientRect(form, &client);
    // A minimised window has an empty client area; the bitmap and brush it had are kept.
    if (client.right <= 0 || client.bottom <= 0)
        return;
    HDC screen = GetDC(form);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    FillGradient(dc, client, Skin::WindowTop, Skin::WindowBottom);
    // GDI will not delete a bitmap that is still selected into a DC, and this one must be
    // deletable at the next Resize.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(form, screen);
    if (backgroundBrush_)
        DeleteObject(backgroundBrush_);
    if (background_)
        DeleteObject(background_);
    background_ = bitmap;
    // Labels and pictures take this brush for their background: the gradient,
    // lined up with the form by the brush origin (BackgroundFor).
    backgroundBrush_ = CreatePatternBrush(bitmap);
}

// A control at (30, 50) in the form gets the brush origin (-30, -50), so its own pixel (0, 0)
// shows the gradient's pixel (30, 50). The DC's origin must be the control's top left corner. Null
// until Resize has made the brush.
HBRUSH TSkinData::BackgroundFor(HWND form, HWND control, HDC dc) const
{
    POINT origin{0, 0};
    MapWindowPoints(control, form, &origin, 1);
    SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
    return backgroundBrush_;
}

void TSkinData::PaintEditFrame(HDC dc, RECT box, bool focused, UINT dpi) const
{
    // Focused, the frame takes the whole margin round the edit's text: a
    // change the eye finds, in the highlight's colour, which high contrast keeps.
    HPEN pen = CreatePen(PS_INSIDEFRAME, Scale(focused ? 2 : 1, dpi),
                         Ref(focused ? Skin::EditFocusBorder : Skin::EditBorder));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, Brush(Skin::EditBackground));
    const int corner = Scale(2 * Skin::EditRadius, dpi);
    RoundRect(dc, box.left, box.top, box.right, box.bottom, corner, corner);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void TSkinData::PaintFocusRing(HDC dc, RECT box, UINT dpi) const
{
    HPEN pen = CreatePen(PS_INSIDEFRAME, Scale(2, dpi), Ref(Skin::FocusRing));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void TSkinData::DrawButton(HWND form, const DRAWITEMSTRUCT& item) const
{
    const UINT dpi = GetDpiForWindow(item.hwndItem);
    const bool pressed = item.itemState & ODS_SELECTED;
    // The focus shown once the keyboard is in use, as Windows shows it.
    const bool focused = (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT);
    const bool hot = GetPropW(item.hwndItem, HotProperty) != nullptr;
    HDC dc = item.hDC;
    RECT area = item.rcItem;
    FillRect(dc, &area, BackgroundFor(form, item.hwndItem, dc));  // the rounded corners
    const int corner = Scale(2 * Skin::ButtonRadius, dpi);
    HRGN shape = CreateRoundRectRgn(area.left, area.top, area.right + 1, area.bottom + 1, corner, corner);
    SelectClipRgn(dc, shape);
    FillGradient(dc, area, pressed ? Skin::ButtonPressedTop : hot ? Skin::ButtonHotTop : Skin::ButtonTop,
                 pressed ? Skin::ButtonPressedBottom : hot ? Skin::ButtonHotBottom : Skin::ButtonBottom);
    SelectClipRgn(dc, nullptr);
    const int line = Scale(1, dpi);
    // Focused, a border three lines deep in the text's colour.
    const int border = focused ? 3 * line : line;
    FrameRgn(dc, shape, Brush(focused ? Skin::ButtonFocusBorder : Skin::ButtonBorder), border, border);
    DeleteObject(shape);

    const std::wstring text = WindowText(item.hwndItem);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Ref(Skin::Text));
    if (pressed)  // sinks as it is pressed
        OffsetRect(&area, line, line);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

bool TSkinData::Handle(HWND form, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(form, &client);
        FillGradient(reinterpret_cast<HDC>(wParam), client, Skin::WindowTop, Skin::WindowBottom);
        result = 1;
        return true;
    }
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        const auto control = reinterpret_cast<HWND>(lParam);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, Ref(control == link_ ? Skin::Link : Skin::Text));
        result = reinterpret_cast<LRESULT>(BackgroundFor(form, control, dc));
        return backgroundBrush_ != nullptr;
    }
    case WM_CTLCOLOREDIT: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, Ref(Skin::EditBackground));
        SetTextColor(dc, Ref(Skin::EditText));
        result = reinterpret_cast<LRESULT>(Brush(Skin::EditBackground));
        return true;
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType != ODT_BUTTON)
            return false;
        DrawButton(form, item);
        result = TRUE;
        return true;
    }
    default:
        return false;
    }
}

void TSkinData::SkinMenu(HMENU bar)
{
    MENUINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIM_BACKGROUND;
    info.hbrBack = Brush(Skin::MenuBackground);
    for (int i = 0, count = GetMenuItemCount(bar); i < count; ++i)
        if (HMENU popup = GetSubMenu(bar, i))
            SetMenuInfo(popup, &info);
    info.hbrBack = Brush(Skin::MenuBarBackground);
    SetMenuInfo(bar, &info);
}

bool TSkinData::FollowSystem()
{
    const bool was = highContrast;
    highContrast = HighContrastOn();
    return highContrast != was;
}

void TSkinData::SkinToolTip(HWND toolTip)
{
    // A themed tooltip ignores the colours.
    using SetTheme = HRESULT WINAPI(HWND, const wchar_t*, const wchar_t*);
    if (auto* setTheme = SystemFunction<SetTheme>(L"uxtheme.dll", "SetWindowTheme"))
        setTheme(toolTip, L"", L"");
    SendMessageW(toolTip, TTM_SETTIPBKCOLOR, Ref(Skin::ToolTipBackground), 0);
    SendMessageW(toolTip, TTM_SETTIPTEXTCOLOR, Ref(Skin::ToolTipText), 0);
}

}  // namespace quolmar
