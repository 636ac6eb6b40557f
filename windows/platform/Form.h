// SPDX-License-Identifier: MIT
#pragma once
// A window built from its form description (Forms.h): its frame, its controls
// as child windows of the system's own classes, in form order, at the designed
// places scaled to the monitor's DPI, and the skin.

#include <windows.h>

#include <span>
#include <vector>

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

protected:
    TForm(const WindowSpec& window, std::span<const ControlSpec* const> controls, std::span<const int> tabOrder);
    // Makes the window, hidden; called by the form's constructor, once it can
    // take its messages.
    void Create(DWORD style, DWORD exStyle, HWND owner, HMENU menu);

    virtual void Command(int /*id*/, int /*code*/, HWND /*control*/) {}
    virtual void Timer(UINT_PTR /*id*/) {}
    // The close box, Alt+F4: what DefWindowProc does unless the form says.
    virtual bool Close() { return false; }
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    TSkinData skin_;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void Layout();
    std::size_t IndexOf(const ControlSpec& control) const;
    RECT DesignedBox(const ControlSpec& control) const;  // its box in the form, at the current DPI
    RECT ControlBox(const ControlSpec& control) const;   // where its window goes: inside the skin's frame for an edit

    const WindowSpec& window_;
    std::span<const ControlSpec* const> controls_;
    std::span<const int> tabOrder_;  // control ids
    std::vector<POINT> positions_;  // each control's place at 96 DPI
    HWND handle_ = nullptr;
    UINT dpi_ = DesignedDpi;
    HFONT font_ = nullptr;
    std::vector<HICON> icons_;
    HWND focus_ = nullptr;  // the control that had the focus when the form last lost it

    static constexpr UINT DesignedDpi = USER_DEFAULT_SCREEN_DPI;
};

}  // namespace quolmar
