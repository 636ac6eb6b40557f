// SPDX-License-Identifier: MIT
#pragma once
// The application object as start-up uses it: initialise, title, run.

#include <QApplication>
#include <QString>

namespace quolmar {

class TApplication {
public:
    // Initialises Qt. Where no display can be opened, or the platform plugin for
    // it is missing, says so in one line that names the program and exits with
    // status 1 instead of aborting with a core dump.
    TApplication(int& argc, char** argv, const QString& programName);

    // The title names the program to the desktop and captions every message box.
    static void SetTitle(const QString& title);
    static QString Title();

    // Runs the event loop until the application quits; returns its exit code.
    int Run();

private:
    struct BeforeQt {
        explicit BeforeQt(const QString& programName);
    };

    BeforeQt beforeQt_;  // must be constructed before the QApplication
    QApplication application_;
};

// The one line for a platform that could not start, from what Qt said: the
// platform plugin's complaint and the fatal message that ended the start-up.
QString DescribeStartFailure(const QString& program, const QString& complaint, const QString& fatal);

}  // namespace quolmar
