// SPDX-License-Identifier: MIT
#pragma once
// Benchmark builds only: ends the program right after its first paint,
// so that start-up can be timed from launch to a window on the screen.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class FirstPaintExit : public QObject {
public:
    // Watches `watched`: a window, or the application for every window.
    explicit FirstPaintExit(QObject* watched) : QObject(watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Leave after this paint has been delivered and flushed.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};
