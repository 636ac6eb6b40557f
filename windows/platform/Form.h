// SPDX-License-Identifier: MIT
#pragma once
// A window built from its form description (Forms.h): its frame, its controls
// as child windows of the system's own classes, in the order the form lists
// them, at the designed places scaled to the monitor's DPI, and the skin.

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

protected:
    TForm(const WindowSpec& window, std::span<const ControlSpec* const> controls);
    // Makes the window, hidden; called by the form's constructor, once it can
    // take its messages. A window of a class of its own:
    void Create(DWORD style, DWORD exStyle, HWND owner, HMENU menu);
    // or a dialog of the system's dialog class, from a template made from the
    // form, its controls as the template makes them: placed, scaled and
    // skinned by PrepareDialogBox, as it is first shown. No one sees a hidden
    // window, and under Wine each change to one is work for the X server.
    void CreateDialogBox(DWORD style, DWORD exStyle, HWND owner);
    void PrepareDialogBox();

    virtual void Command(int /*id*/, int /*code*/, HWND /*control*/) {}
    virtual void Notify(const NMHDR& /*header*/) {}
    virtual void Timer(UINT_PTR /*id*/) {}
    // The close box, Alt+F4: what the system does unless the form says.
    virtual bool Close() { return false; }
    // A message the form answers, with `result`; false leaves it to the system.
    virtual bool Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    TSkinData skin_;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND window);
    RECT OpeningFrame(DWORD style, DWORD exStyle, bool menu);  // where the frame opens, at this DPI
    void CreateControls();
    void Finish();  // the controls' places, font and icons, the skin, the window's icons
    void Layout();
    std::size_t IndexOf(const ControlSpec& control) const;
    RECT DesignedBox(const ControlSpec& control) const;  // its box in the form, at the current DPI
    RECT ControlBox(const ControlSpec& control) const;   // where its window goes: inside the skin's frame for an edit

    const WindowSpec& window_;
    std::span<const ControlSpec* const> controls_;
    std::vector<POINT> positions_;  // each control's place at 96 DPI
    HWND handle_ = nullptr;
    bool dialog_ = false, prepared_ = false;
    DWORD style_ = 0, exStyle_ = 0;
    UINT dpi_ = DesignedDpi;
    HFONT font_ = nullptr;
    std::vector<HICON> icons_;
    HWND focus_ = nullptr;  // the control that had the focus when the form last lost it
};

}  // namespace quolmar
