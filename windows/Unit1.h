// SPDX-License-Identifier: MIT
#pragma once
// The main window: two names, the button, the verdict, the heart, the menu.

#include <cstdint>
#include <string>

#include "WindowForm.h"

class TForm2;

class TForm1 : public quolmar::TWindowForm {
public:
    TForm1();
    ~TForm1() override;

    // The About window that "关于(&a)" shows; start-up hands it over.
    void SetAboutForm(TForm2* aboutForm) { aboutForm_ = aboutForm; }

    void Button1Click();
    void Timer1Timer();
    void x1Click();
    void a1Click();

protected:
    void Command(int id, int code, HWND control) override;
    void Timer(UINT_PTR id) override;
    void SystemColoursChanged() override;
    void LabelFocusChanged(const quolmar::ControlSpec& label, bool focused) override;
    bool Close() override;

private:
    HWND ToolTip();
    // The result line's tooltip and description: how its verdict came about.
    void SetWorking(std::wstring working);

    TForm2* aboutForm_ = nullptr;
    HWND lastField_ = nullptr;  // the name field that last had the focus
    HWND toolTip_ = nullptr;
    std::wstring toolTipText_;           // what it shows, with \n between lines
    HMONITOR toolTipMonitor_ = nullptr;  // whose width it wraps at
    std::int32_t heartTicks_ = 0;
};
