#pragma once
// The application object as start-up uses it: initialise, title, run.

#include <QApplication>
#include <QString>
#include <QTranslator>

namespace quolmar {

class TApplication {
public:
    // Initialises Qt for this program: whole-number screen scaling for the pixel
    // art, a clear exit instead of an abort when there is no display, Qt's own
    // texts in Simplified Chinese, and the application icon.
    TApplication(int& argc, char** argv);

    // The title names the program to the desktop and captions every message box.
    static void SetTitle(const QString& title);
    static QString Title();

    // Runs the event loop until the application quits; returns its exit code.
    int Run();

private:
    struct BeforeQt {
        BeforeQt();
    };

    BeforeQt beforeQt_;  // must be constructed before the QApplication
    QApplication application_;
    QTranslator qtTranslation_;
};

}  // namespace quolmar
