// SPDX-License-Identifier: MIT
#include "Form.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "Accessibility.h"
#include "Application.h"
#include "ControlWindows.h"
#include "Dpi.h"

namespace quolmar {

namespace {

// The program's icon in its resources (quolmar.rc).
constexpr wchar_t ApplicationIcon[] = L"MAINICON";

constexpr int EditInset = 2;  // the skin's frame and padding around an edit, at 96 DPI

// The picture's icon, by the name the form gives it ("heart": resource HEART).
std::wstring IconResource(const wchar_t* picture)
{
    std::wstring name(picture);
    std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return static_cast<wchar_t>(towupper(c)); });
    return name;
}

}  // namespace

TForm::TForm(const WindowSpec& window, std::span<const ControlSpec* const> controls)
    : window_(window), controls_(controls)
{
    for (const ControlSpec* control : controls_)
        positions_.push_back({control->left, control->top});
}

TForm::~TForm()
{
    if (handle_)
        DestroyWindow(handle_);
    if (font_)
        DeleteObject(font_);
    for (HICON icon : icons_)
        DestroyIcon(icon);
}

HICON TForm::LoadApplicationIcon(int side, UINT flags)
{
    return static_cast<HICON>(LoadImageW(Application->Instance(), ApplicationIcon, IMAGE_ICON, side, side, flags));
}

void TForm::Attach(HWND window)
{
    handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

RECT TForm::OpeningFrame(DWORD style, DWORD exStyle, bool menu)
{
    // The designed place and client size, at the DPI of the monitor it opens on.
    dpi_ = GetDpiForSystem();
    POINT place{Scale(window_.left, dpi_), Scale(window_.top, dpi_)};
    RECT frame{0, 0, Scale(window_.clientWidth, dpi_), Scale(window_.clientHeight, dpi_)};
    AdjustWindowRectExForDpi(&frame, style, menu, exStyle, dpi_);
    // Wholly on the screen, even where the designed place at this scale is not.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromPoint(place, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        place.x = std::max(work.left, std::min(place.x, work.right - (frame.right - frame.left)));
        place.y = std::max(work.top, std::min(place.y, work.bottom - (frame.bottom - frame.top)));
    }
    return {place.x, place.y, place.x + frame.right - frame.left, place.y + frame.bottom - frame.top};
}

void TForm::Finish()
{
    Layout();
    Application->AddForm(handle_);
    for (const ControlSpec* control : controls_)
        if (control->kind == ControlKind::Picture)
            Annotate(Control(*control), {control->accessibleName, control->accessibleDescription, false});
    // The title bar's and the task bar's icons, drawn for this DPI.
    for (const auto& [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}})
        SendMessageW(handle_, WM_SETICON, which,
                     reinterpret_cast<LPARAM>(LoadApplicationIcon(GetSystemMetricsForDpi(metric, dpi_), LR_SHARED)));
}

void TForm::SetControlText(const ControlSpec& control, const std::wstring& text)
{
    SetWindowTextW(Control(control), ControlText(control, text).c_str());
}

RECT TForm::DesignedBox(const ControlSpec& control) const
{
    const POINT place = ControlPosition(control);
    return Scale(RECT{place.x, place.y, place.x + control.width, place.y + control.height}, dpi_);
}

RECT TForm::ControlBox(const ControlSpec& control) const
{
    RECT box = DesignedBox(control);
    if (control.kind == ControlKind::Edit) {
        const int inset = Scale(EditInset, dpi_);
        InflateRect(&box, -inset, -inset);
    }
    return box;
}

void TForm::Layout()
{
    // The client size at this DPI, whatever the menu bar takes.
    RECT client;
    GetClientRect(handle_, &client);
    RECT frame;
    GetWindowRect(handle_, &frame);
    const int width = Scale(window_.clientWidth, dpi_), height = Scale(window_.clientHeight, dpi_);
    if (client.right != width || client.bottom != height)
        SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left + width - client.right,
                     frame.bottom - frame.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    if (font_)
        DeleteObject(font_);
    font_ = CreateFormFont(window_, dpi_);
    for (HICON icon : icons_)
        DestroyIcon(icon);
    icons_.clear();
    for (const ControlSpec* control : controls_) {
        HWND child = Control(*control);
        const RECT box = ControlBox(*control);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        if (control->kind == ControlKind::Picture && *control->picture) {
            // The icon drawn for this size: each scale has its own crisp image.
            const int side = Scale(control->pictureSide, dpi_);
            auto icon = static_cast<HICON>(LoadImageW(Application->Instance(), IconResource(control->picture).c_str(),
                                                      IMAGE_ICON, side, side, 0));
            icons_.push_back(icon);
            SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        }
        SetWindowPos(child, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (control->kind == ControlKind::Button)
            TSkinData::TrackHover(child);
    }
    GiveWayToEditFrames();
    skin_.Resize(handle_);
    InvalidateRect(handle_, nullptr, TRUE);
}

void TForm::GiveWayToEditFrames() const
{
    // An edit's frame is the form's to draw, round the edit's own window. A
    // control whose box reaches under a frame (别人的姓名:'s runs a pixel into
    // its field) would paint its background over that part; it leaves it to
    // the frame, as the edit lies above it.
    for (const ControlSpec* control : controls_) {
        if (control->kind == ControlKind::Edit)
            continue;
        const RECT box = ControlBox(*control);
        HRGN shape = CreateRectRgn(0, 0, box.right - box.left, box.bottom - box.top);
        bool cut = false;
        for (const ControlSpec* edit : controls_) {
            RECT under;
            const RECT frame = DesignedBox(*edit);
            if (edit->kind != ControlKind::Edit || !IntersectRect(&under, &box, &frame))
                continue;
            OffsetRect(&under, -box.left, -box.top);
            HRGN part = CreateRectRgnIndirect(&under);
            CombineRgn(shape, shape, part, RGN_DIFF);
            DeleteObject(part);
            cut = true;
        }
        if (!cut) {
            DeleteObject(shape);
            shape = nullptr;  // its whole box, as a layout at another DPI may have changed
        }
        SetWindowRgn(Control(*control), shape, TRUE);  // the window keeps the region
    }
}

std::size_t TForm::IndexOf(int id) const
{
    std::size_t i = 0;
    while (controls_[i]->id != id)  // every control asked about is one of the form's
        ++i;
    return i;
}

POINT TForm::ControlPosition(const ControlSpec& control) const
{
    return positions_[IndexOf(control)];
}

void TForm::MoveControl(const ControlSpec& control, int left, int top)
{
    positions_[IndexOf(control)] = {left, top};
    const RECT box = ControlBox(control);
    SetWindowPos(Control(control), nullptr, box.left, box.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT TForm::FocusRingBox(const ControlSpec& label) const
{
    RECT box = DesignedBox(label);
    const int outside = Scale(3, dpi_);
    InflateRect(&box, outside, outside);
    return box;
}

void TForm::SetTabStop(const ControlSpec& label, bool on)
{
    HWND control = Control(label);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (!!(style & WS_TABSTOP) == on)
        return;
    if (!on && GetFocus() == control)
        SetFocus(GetNextDlgTabItem(handle_, control, TRUE));
    SetWindowLongW(control, GWL_STYLE, on ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    // A static control says nothing of the focus: its messages are watched.
    if (on)
        SetWindowSubclass(control, WatchLabelFocus, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK TForm::WatchLabelFocus(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR form)
{
    auto* self = reinterpret_cast<TForm*>(form);
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        const ControlSpec& spec = *self->controls_[self->IndexOf(GetDlgCtrlID(label))];
        const RECT ring = self->FocusRingBox(spec);
        // The ring drawn or wiped, and what lies under it (the heart) again.
        RedrawWindow(self->handle_, &ring, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        self->LabelFocusChanged(spec, message == WM_SETFOCUS);
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(label, WatchLabelFocus, 0);
    }
    return DefSubclassProc(label, message, wParam, lParam);
}

bool TForm::Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (skin_.Handle(handle_, message, wParam, lParam, result))
        return true;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(handle_, &paint);
        // The skin's frame around each edit, brighter on the one with the
        // focus; a ring round a label that has it.
        for (const ControlSpec* control : controls_) {
            if (control->kind == ControlKind::Edit)
                skin_.PaintEditFrame(dc, DesignedBox(*control), GetFocus() == Control(*control), dpi_);
            else if (control->kind == ControlKind::Label && GetFocus() == Control(*control))
                skin_.PaintFocusRing(dc, FocusRingBox(*control), dpi_);
        }
        EndPaint(handle_, &paint);
        return true;
    }
    case WM_COMMAND: {
        const int code = HIWORD(wParam);
        const auto control = reinterpret_cast<HWND>(lParam);
        if (control && (code == EN_SETFOCUS || code == EN_KILLFOCUS))
            InvalidateRect(handle_, nullptr, FALSE);  // the frame's colour follows the focus
        Command(LOWORD(wParam), code, control);
        return true;
    }
    case WM_NOTIFY:
        Notify(*reinterpret_cast<const NMHDR*>(lParam));
        return true;
    case WM_TIMER:
        Timer(wParam);
        return true;
    case WM_DPICHANGED: {
        // Moved to a monitor of another scale: Windows proposes the new frame.
        dpi_ = HIWORD(wParam);
        const auto& proposed = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle_, nullptr, proposed.left, proposed.top, proposed.right - proposed.left,
                     proposed.bottom - proposed.top, SWP_NOZORDER | SWP_NOACTIVATE);
        Layout();
        return true;
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        // High contrast on or off, or the system's colours changed: the skin
        // and everything it paints, anew; the system's own handling as well.
        TSkinData::FollowSystem();
        skin_.Resize(handle_);
        if (HMENU bar = GetMenu(handle_)) {
            TSkinData::SkinMenu(bar);
            DrawMenuBar(handle_);
        }
        SystemColoursChanged();
        RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
        return false;
    case WM_CLOSE:
        return Close();
    default:
        return false;
    }
}

}  // namespace quolmar
