// Start-up: the application, its title, the main window, the About window, the loop.
#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

#ifdef QUOLMAR_EXIT_AFTER_FIRST_PAINT
#include "FirstPaintExit.h"  // benchmark builds only
#endif

int main(int argc, char* argv[])
{
    quolmar::TApplication Application(argc, argv);
    Application.SetTitle("Quolmar器");
    TForm1 Form1;  // the first window created is the main window; it switches the skin on
    TForm2 Form2;  // hidden until "关于(&a)" asks for it
    Form1.SetAboutForm(&Form2);
#ifdef QUOLMAR_EXIT_AFTER_FIRST_PAINT
    new FirstPaintExit(&Form1);
#endif
    Form1.show();
    return Application.Run();
}
