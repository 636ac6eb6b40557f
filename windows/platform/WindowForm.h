// SPDX-License-Identifier: MIT
#pragma once
// A form as a window of a class of its own, named for the form, its controls
// child windows of the system's own classes in the order the form lists them.

#include "Form.h"

namespace quolmar {

class TWindowForm : public TForm {
protected:
    using TForm::TForm;
    // Makes the window, hidden; called by the form's constructor, once it can
    // take its messages.
    void Create(DWORD style, DWORD exStyle, HWND owner, HMENU menu);

    bool Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();

    HWND focus_ = nullptr;  // the control that had the focus when the form last lost it
};

}  // namespace quolmar
