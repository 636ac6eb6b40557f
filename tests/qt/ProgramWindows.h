// SPDX-License-Identifier: MIT
#pragma once
// The program's two windows as start-up makes them, for the suites that open the
// About window from the main window's menu.

#include <QTest>
#include <memory>

#include "QtTestMain.h"
#include "Unit1.h"
#include "Unit2.h"

class ProgramWindows {
protected:
    // The About window hidden, the main window shown; false if it never reaches the screen.
    bool CreateWindows()
    {
        FailOnBrokenLook();
        form1 = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>();
        form1->SetAboutForm(form2.get());
        form1->show();
        return QTest::qWaitForWindowExposed(form1.get());
    }

    void DestroyWindows()
    {
        form1.reset();
        form2.reset();
    }

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
};
