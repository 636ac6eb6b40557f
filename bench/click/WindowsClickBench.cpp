// SPDX-License-Identifier: MIT
// One press of the Windows program's calculate button with both fields at
// their maximum length (32,767 characters), on the real main window: the first
// press (which builds the engine's table) and the mean of the next hundred,
// beside the mean press with names of one character each; and of a full press,
// the two fields read alone, the verdict alone and the engine's whole press
// (the verdict, its texts and its working). Writes its row, in
// milliseconds, to the file it is given.
#include <windows.h>

#include <cstdio>
#include <string>

#include "Application.h"
#include "Press.h"
#include "ProgramInfo.h"
#include "Text.h"
#include "Unit1.h"
#include "Verdict.h"

namespace {

double Now()
{
    static const double ticksPerMs = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerMs;
}

std::wstring Repeated(std::wstring_view piece, std::size_t length)
{
    std::wstring text;
    while (text.size() < length)
        text += piece;
    text.resize(length);
    return text;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    using quolmar::Application;
    Application->Initialize(instance);
    Application->SetTitle(quolmar::FromUtf8(ProgramName));
    TForm1 form;
    HWND edit1 = FindWindowExW(form.Handle(), nullptr, L"EDIT", nullptr);
    HWND edit2 = FindWindowExW(form.Handle(), edit1, L"EDIT", nullptr);
    if (!edit1 || !edit2 || __argc < 2)
        return 2;
    const std::wstring name1 = Repeated(L"张王李明", 32767), name2 = Repeated(L"芳小三四", 32767);
    SetWindowTextW(edit1, name1.c_str());
    SetWindowTextW(edit2, name2.c_str());
    if (GetWindowTextLengthW(edit1) != 32767 || GetWindowTextLengthW(edit2) != 32767)
        return 3;

    constexpr int presses = 100;
    double start = Now();
    form.Button1Click();
    const double first = Now() - start;
    start = Now();
    for (int i = 0; i < presses; ++i)
        form.Button1Click();
    const double mean = (Now() - start) / presses;

    start = Now();
    for (int i = 0; i < presses; ++i) {
        const std::u16string read1 = quolmar::WindowTextUtf16(edit1), read2 = quolmar::WindowTextUtf16(edit2);
        if (read1.size() + read2.size() != 2 * 32767)
            return 3;
    }
    const double reading = (Now() - start) / presses;
    const std::u16string typed1(name1.begin(), name1.end()), typed2(name2.begin(), name2.end());
    start = Now();
    for (int i = 0; i < presses; ++i)
        if (quolmar::GetVerdict(typed1, typed2).text.empty())
            return 3;
    const double verdict = (Now() - start) / presses;
    start = Now();
    for (int i = 0; i < presses; ++i)
        if (quolmar::PressButton(typed1, typed2).working.empty())
            return 3;
    const double press = (Now() - start) / presses;

    SetWindowTextW(edit1, L"张");
    SetWindowTextW(edit2, L"李");
    start = Now();
    for (int i = 0; i < presses; ++i)
        form.Button1Click();
    const double shortNames = (Now() - start) / presses;

    FILE* out = _wfopen(__wargv[1], L"w");
    if (!out)
        return 1;
    std::fprintf(out, "%.3f %.3f %.3f %.3f %.3f %.3f\n", shortNames, first, mean, reading, verdict, press);
    return std::fclose(out) == 0 ? 0 : 1;
}
