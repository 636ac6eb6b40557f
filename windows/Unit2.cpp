// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include <string>

#include "Application.h"
#include "Forms.h"
#include "ProgramInfo.h"
#include "Shell.h"
#include "Text.h"

using namespace quolmar;

namespace {

// A dialog border and a title bar with no buttons at all: Button1 is the way out.
constexpr DWORD Form2Style = WS_POPUP | WS_CAPTION;
constexpr DWORD Form2ExStyle = WS_EX_DLGMODALFRAME;

}  // namespace

TForm2::TForm2(HWND owner) : TForm(Form2::Window, Form2::Controls, Form2::TabOrder)
{
    Create(Form2Style, Form2ExStyle, owner, nullptr);
    // The form holds the texts; the facts in them come from the build.
    SetWindowTextW(Control(Form2::Label1), FillIn(Form2::Label1.text, {FromUtf8(ProgramVersion)}).c_str());
    SetWindowTextW(Control(Form2::Label3), FillIn(Form2::Label3.text, {FromUtf8(HomePageAddress)}).c_str());
    skin_.SetLinkColour(Control(Form2::Label3), Form2::Label3Colour);
}

void TForm2::ShowModal()
{
    SetFocus(Control(Form2::Button1));  // first in the tab order, every time the window opens
    Application->RunModal(Handle());
}

void TForm2::Label3Click()
{
    // The address itself, not the label's text; whether a browser opens is not ours to report.
    ShellOpen(Handle(), FromUtf8(HomePageAddress).c_str());
}

void TForm2::Command(int id, int code, HWND control)
{
    if ((id == Form2::Button1.id && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) || (id == IDOK && GetFocus() == Control(Form2::Button1)))
        ShowWindow(Handle(), SW_HIDE);  // closes, with the modal result OK, which no one reads
    else if (id == Form2::Label3.id && code == STN_CLICKED && control)
        Label3Click();
    // IDCANCEL, Esc: there is no cancel button, so Esc closes nothing.
}

bool TForm2::Close()
{
    ShowWindow(Handle(), SW_HIDE);  // Alt+F4: hidden, not destroyed, to open again as it was
    return true;
}

LRESULT TForm2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The link shows the hand as the pointer passes over it.
    if (message == WM_SETCURSOR && reinterpret_cast<HWND>(wParam) == Control(Form2::Label3)) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    return TForm::WindowProc(message, wParam, lParam);
}
