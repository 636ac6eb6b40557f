// SPDX-License-Identifier: MIT
// Start-up: the application, its title, the main window, the About window, the loop.
#include "Application.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char* argv[])
{
    PrepareProgram(argc, argv);  // answers --help and --version without a display
    quolmar::TApplication Application(argc, argv, ProgramName);
    DressProgram();
    Application.SetTitle(ProgramName);
    TForm1 Form1;  // the first window created is the main window; it switches the skin on
    TForm2 Form2;  // hidden until "关于(&a)" asks for it
    Form1.SetAboutForm(&Form2);
    Form1.show();
    return Application.Run();
}
