// SPDX-License-Identifier: MIT
// A press while an input method composes in a name field, the composition
// driven through IMM32 as an IME drives it: what the field shows goes in, the
// composition ends, and the verdict is for the field's text. Whatever
// pressed: the button clicked, which takes the focus, or pressed with the
// focus left in the field, as a screen reader's press and UI Automation's
// Invoke leave it.
#include <windows.h>

#include <imm.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Application.h"
#include "Forms.h"
#include "Press.h"
#include "Text.h"
#include "Unit1.h"

using namespace quolmar;

namespace {

void Pump(int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    } while (GetTickCount() < end);
}

// How many bytes the field's input context is composing; -1 without one.
LONG Composing(HWND field)
{
    HIMC context = ImmGetContext(field);
    if (!context)
        return -1;
    const LONG bytes = ImmGetCompositionStringW(context, GCS_COMPSTR, nullptr, 0);
    ImmReleaseContext(field, context);
    return bytes;
}

void Compose(HWND field, const std::wstring& text)
{
    HIMC context = ImmGetContext(field);
    ASSERT_NE(context, nullptr) << "the field has no input context";
    ImmSetOpenStatus(context, TRUE);
    const auto bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(text.c_str()), bytes, nullptr, 0);
    ImmReleaseContext(field, context);
    Pump(100);
}

struct Route {
    const char* name;
    std::function<void(TForm1&, HWND button)> press;
};

}  // namespace

TEST(PressWhileComposing, TakesWhatTheFieldShowsAndEndsTheComposition)
{
    Application->Initialize(GetModuleHandleW(nullptr));
    const Route routes[] = {
        {"pressed with the focus left in the field", [](TForm1& form, HWND) { form.Button1Click(); }},
        {"the button clicked", [](TForm1&, HWND button) { SendMessageW(button, BM_CLICK, 0, 0); }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        TForm1 form;
        ShowWindow(form.Handle(), SW_SHOW);
        SetForegroundWindow(form.Handle());
        HWND edit1 = form.Control(Form1::Edit1), edit2 = form.Control(Form1::Edit2);
        SetWindowTextW(edit2, L"李四");
        SetWindowTextW(edit1, L"张");
        SetFocus(edit1);
        Pump(100);
        ASSERT_EQ(GetFocus(), edit1) << "the field has no focus";
        SendMessageW(edit1, EM_SETSEL, 1, 1);
        Compose(edit1, L"三");
        // Nothing to check where the system holds no composition.
        ASSERT_GT(Composing(edit1), 0) << "IMM32 holds no composition for the field";

        route.press(form, form.Control(Form1::Button1));
        Pump(100);
        EXPECT_EQ(Composing(edit1), 0) << "the composition is still open after the press";
        EXPECT_EQ(WindowText(edit1), L"张三");
        const std::u16string verdict = PressButton(u"张三", u"李四").text;
        EXPECT_EQ(WindowText(form.Control(Form1::Label3)), std::wstring(verdict.begin(), verdict.end()));
        DestroyWindow(form.Handle());
    }
}
