// SPDX-License-Identifier: MIT
#pragma once
// The About window: the program's name and version, and the home page's link.

#include "DialogForm.h"

class TForm2 : public quolmar::TDialogForm {
public:
    explicit TForm2(HWND owner);

    // Modal over its owner until "确  定" closes it.
    void ShowModal();
    void Label3Click();

protected:
    void Command(int id, int code, HWND control) override;
    void Notify(const NMHDR& header) override;
    bool Close() override;
    bool Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool opening_ = false;
};
