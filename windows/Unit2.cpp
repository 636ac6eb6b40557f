// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include <commctrl.h>

#include <string>

#include "AboutTexts.h"
#include "Application.h"
#include "Forms.h"
#include "LinkLabel.h"
#include "ProgramInfo.h"
#include "Shell.h"
#include "Text.h"

using namespace quolmar;

namespace {

// A dialog border and a title bar with no buttons at all: Button1 is the way out.
constexpr DWORD Form2Style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
constexpr DWORD Form2ExStyle = WS_EX_DLGMODALFRAME;

}  // namespace

TForm2::TForm2(HWND owner) : TDialogForm(Form2::Window, Form2::Controls)
{
    // A dialog of the system's class, which screen readers read as one, texts and all.
    Create(Form2Style, Form2ExStyle, owner);
    // The texts that hold the build's facts, filled in as every shell's are.
    SetControlText(Form2::Label1, reinterpret_cast<const wchar_t*>(Form2Texts::Label1));
    SetControlText(Form2::Label3, reinterpret_cast<const wchar_t*>(Form2Texts::Label3));
    skin_.SkinLink(Control(Form2::Label3));
    MakeWholeBoxTheLink(Control(Form2::Label3));
}

void TForm2::ShowModal()
{
    Prepare();
    Application->RunModal(Handle());
}

void TForm2::Label3Click()
{
    // The address itself, not the label's text; whether a browser opens is not ours to report.
    ShellOpen(Handle(), FromUtf8(HomePageAddress).c_str());
}

void TForm2::Command(int id, int code, HWND control)
{
    HWND focus = GetFocus();
    if ((id == Form2::Button1.id && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) ||
        (id == IDOK && focus == Control(Form2::Button1)))
        Application->EndModal(Handle());  // closes, with the modal result OK, which no one reads
    else if (id == IDOK && focus == Control(Form2::Label3) && !control)
        Label3Click();  // Return on the link, where the dialog manager takes the key
    // IDCANCEL, Esc: there is no cancel button, so Esc closes nothing.
}

void TForm2::Notify(const NMHDR& header)
{
    // A click, or Return or Space while the link has the focus.
    if (header.idFrom == static_cast<UINT_PTR>(Form2::Label3.id) && (header.code == NM_CLICK || header.code == NM_RETURN))
        Label3Click();
}

bool TForm2::Close()
{
    Application->EndModal(Handle());  // hidden, not destroyed, to open again as it was
    return true;
}

bool TForm2::Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // The focus on 确  定 each time the window opens, not where it was when
    // the window last closed, which the dialog manager would give back.
    if (message == WM_SHOWWINDOW && wParam) {
        opening_ = true;
    } else if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && opening_) {
        opening_ = false;
        SetFocus(Control(Form2::Button1));
        result = 0;
        return true;
    }
    return TDialogForm::Message(message, wParam, lParam, result);
}
