// SPDX-License-Identifier: MIT
// Start-up: the application with its title, the main window, the About window
// hidden until asked for, and the message loop.
#include <windows.h>

#include <memory>
#include <string>

#include "Application.h"
#include "ProgramInfo.h"
#include "Text.h"
#include "Unit1.h"
#include "Unit2.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    using quolmar::Application;
    Application->Initialize(instance);
    Application->SetTitle(quolmar::FromUtf8(ProgramName));
    auto Form1 = std::make_unique<TForm1>();
    auto Form2 = std::make_unique<TForm2>(Form1->Handle());
    Form1->SetAboutForm(Form2.get());
    if (!Form1->Handle() || !Form2->Handle()) {  // the system is out of window resources
        const std::wstring message = Application->Title() + L" cannot start: Windows could not make its window.";
        MessageBoxW(nullptr, message.c_str(), Application->Title().c_str(), MB_OK | MB_ICONERROR);
        return 1;
    }
    ShowWindow(Form1->Handle(), show);
    UpdateWindow(Form1->Handle());
    const int status = Application->Run();
    Form2.reset();  // before its owner
    return status;
}
