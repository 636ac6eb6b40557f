// Start-up: the application, its title, the main window, the About window, the loop.
#include "Application.h"
#include "Unit1.h"

#ifdef QUOLMAR_EXIT_AFTER_FIRST_PAINT
#include "FirstPaintExit.h"  // benchmark builds only
#endif

int main(int argc, char* argv[])
{
    quolmar::TApplication Application(argc, argv);
    Application.SetTitle("Quolmar器");
    TForm1 Form1;  // the first window created is the main window; it switches the skin on
#ifdef QUOLMAR_EXIT_AFTER_FIRST_PAINT
    new FirstPaintExit(&Form1);
#endif
    Form1.show();
    return Application.Run();
}
