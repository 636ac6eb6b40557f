// SPDX-License-Identifier: MIT
#include "DialogForm.h"

#include <vector>

#include "Application.h"
#include "DialogTemplate.h"
#include "SystemLibrary.h"

namespace quolmar {

void TDialogForm::Create(DWORD style, DWORD exStyle, HWND owner)
{
    style_ = style, exStyle_ = exStyle;
    const std::vector<DWORD> dialog = MakeDialogTemplate(Window(), style | WS_CLIPCHILDREN, exStyle, Controls());
    CreateDialogIndirectParamW(Application->Instance(), reinterpret_cast<const DLGTEMPLATE*>(dialog.data()), owner,
                               DialogProcedure, reinterpret_cast<LPARAM>(this));
}

void TDialogForm::Prepare()
{
    if (prepared_ || !Handle())
        return;
    prepared_ = true;
    // The form places and scales its controls itself, as the other windows do,
    // also when the window moves to a monitor of another DPI. Windows 10 1703
    // and later would otherwise rescale the dialog after it.
    using SetBehavior = BOOL WINAPI(HWND, DIALOG_DPI_CHANGE_BEHAVIORS, DIALOG_DPI_CHANGE_BEHAVIORS);
    if (auto* setBehavior = SystemFunction<SetBehavior>(L"user32.dll", "SetDialogDpiChangeBehavior"))
        setBehavior(Handle(), DDC_DISABLE_ALL, DDC_DISABLE_ALL);
    const RECT frame = OpeningFrame(style_, exStyle_, false);
    SetWindowPos(Handle(), nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Finish();
}

INT_PTR CALLBACK TDialogForm::DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        reinterpret_cast<TDialogForm*>(lParam)->Attach(window);
        return TRUE;  // the focus to the first control that takes it
    }
    auto* form = reinterpret_cast<TDialogForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (!form || !form->Message(message, wParam, lParam, result))
        return FALSE;  // the dialog manager's
    switch (message) {
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return static_cast<INT_PTR>(result);  // these answer directly
    default:
        SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
        return TRUE;
    }
}

}  // namespace quolmar
