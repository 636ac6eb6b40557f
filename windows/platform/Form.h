// SPDX-License-Identifier: MIT
#pragma once
// What every window built from its form description (Forms.h) shares, whether
// a window of its own class (WindowForm.h) or a dialog (DialogForm.h): its
// controls at the designed places scaled to the monitor's DPI, their font and
// icons, the skin, and the messages the form answers.

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "Dpi.h"
#include "FormSpec.h"
#include "SkinData.h"

namespace quolmar {

class TForm {
public:
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    HWND Handle() const { return handle_; }
    HWND Control(const ControlSpec& control) const { return GetDlgItem(handle_, control.id); }
    UINT Dpi() const { return dpi_; }

    // Where a control is, and moving it, in pixels at 96 DPI.
    POINT ControlPosition(const ControlSpec& control) const;
    void MoveControl(const ControlSpec& control, int left, int top);

    // A control's text; a link's is all link.
    void SetControlText(const ControlSpec& control, const std::wstring& text);

    // A label as a Tab stop or not: reached by Tab, it has a ring round it
    // (and the form hears of it, LabelFocusChanged); passed over while it has
    // the focus, it gives the focus to the stop before it.
    void SetTabStop(const ControlSpec& label, bool on);

protected:
    TForm(const WindowSpec& window, std::span<const ControlSpec* const> controls);

    const WindowSpec& Window() const { return window_; }
    std::span<const ControlSpec* const> Controls() const { return controls_; }
    // Ties the form to its window, as the window's procedure first hears of it.
    void Attach(HWND window);
    // Where the frame opens, at the system's DPI, which becomes the form's.
    RECT OpeningFrame(DWORD style, DWORD exStyle, bool menu);
    // Once the controls are made: their places, font and icons, the skin, the
    // window's icons.
    void Finish();
    // The program's icon (quolmar.rc), every window's, drawn at `side` pixels.
    static HICON LoadApplicationIcon(int side, UINT flags);

    virtual void Command(int /*id*/, int /*code*/, HWND /*control*/) {}
    virtual void Notify(const NMHDR& /*header*/) {}
    virtual void Timer(UINT_PTR /*id*/) {}
    // The system's colours or high contrast changed, and the skin with them.
    virtual void SystemColoursChanged() {}
    // A label made a Tab stop took the focus or lost it.
    virtual void LabelFocusChanged(const ControlSpec& /*label*/, bool /*focused*/) {}
    // The close box, Alt+F4: what the system does unless the form says.
    virtual bool Close() { return false; }
    // A message the form answers, with `result`; false leaves it to the system.
    virtual bool Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    TSkinData skin_;

private:
    void Layout();
    void GiveWayToEditFrames() const;
    RECT FocusRingBox(const ControlSpec& label) const;
    static LRESULT CALLBACK WatchLabelFocus(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR form);
    std::size_t IndexOf(int id) const;
    std::size_t IndexOf(const ControlSpec& control) const { return IndexOf(control.id); }
    RECT DesignedBox(const ControlSpec& control) const;  // its box in the form, at the current DPI
    RECT ControlBox(const ControlSpec& control) const;   // where its window goes: inside the skin's frame for an edit

    const WindowSpec& window_;
    std::span<const ControlSpec* const> controls_;
    std::vector<POINT> positions_;  // each control's place at 96 DPI
    HWND handle_ = nullptr;
    UINT dpi_ = DesignedDpi;
    HFONT font_ = nullptr;
    std::vector<HICON> icons_;
};

}  // namespace quolmar
