#pragma once
// A Qt Test main that starts the application as the program does (title, Qt's
// Chinese texts, icon), so the windows under test meet the same environment.

#include <QTest>

#include "Application.h"

#define QUOLMAR_TEST_MAIN(TestClass)                          \
    int main(int argc, char* argv[])                          \
    {                                                         \
        quolmar::TApplication application(argc, argv);       \
        quolmar::TApplication::SetTitle("Quolmar器");         \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
