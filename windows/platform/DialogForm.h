// SPDX-License-Identifier: MIT
#pragma once
// A form as a dialog of the system's dialog class, which screen readers read
// as one, made from a template made from the form (DialogTemplate.h). The
// template makes the controls; the form places, scales and skins them as the
// dialog is first shown: no one sees a hidden window, and under Wine each
// change to one is work for the X server.

#include "Form.h"

namespace quolmar {

class TDialogForm : public TForm {
protected:
    using TForm::TForm;
    // Makes the dialog, hidden; called by the form's constructor.
    void Create(DWORD style, DWORD exStyle, HWND owner);
    // Before the dialog is first shown; nothing after that.
    void Prepare();

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    DWORD style_ = 0, exStyle_ = 0;
    bool prepared_ = false;
};

}  // namespace quolmar
