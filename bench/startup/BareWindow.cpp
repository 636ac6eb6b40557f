// SPDX-License-Identifier: MIT
// Baselines for start-up: a bare Qt window of the main window's size and, with
// the argument "text", the same window with a menu bar and one line of Chinese
// text, which is what loading the fonts and drawing any text costs.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "FirstPaintExit.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.setFixedSize(252, 176 + 21);  // client area and a menu bar's height
    if (argc > 1 && QByteArray(argv[1]) == "text") {
        window.menuBar()->addMenu("系统(&s)");
        window.setCentralWidget(new QLabel("想知道你们之间的关系吗?"));
    }
    new FirstPaintExit(&window);
    window.show();
    return QApplication::exec();
}
