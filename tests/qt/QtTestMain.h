// SPDX-License-Identifier: MIT
#pragma once
// A Qt Test main that starts the application as the program does (title, Qt's
// Chinese texts, icon), so the windows under test meet the same environment.
// Warnings that mean a broken look (a style sheet Qt cannot parse, a resource
// that is not there) fail the test that caused them.

#include <QTest>

#include "Application.h"
#include "Program.h"
#include "ProgramInfo.h"

inline void FailOnBrokenLook()
{
    for (const char* pattern : {"Could not parse", "Cannot open", "Cannot find", "No such file", "QPixmap",
                                "unknown property", "Unknown property", "Unable to", "QFSFileEngine"})
        QTest::failOnWarning(QRegularExpression(QRegularExpression::escape(pattern)));
}

#define QUOLMAR_TEST_MAIN(TestClass)                          \
    int main(int argc, char* argv[])                          \
    {                                                         \
        quolmar::TApplication application(argc, argv, ProgramName); \
        DressProgram();                                       \
        quolmar::TApplication::SetTitle(ProgramName);         \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
