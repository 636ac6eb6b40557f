// SPDX-License-Identifier: MIT
#pragma once
// Benchmark builds only: ends the program right after its first paint, so that
// start-up can be timed from launch to a window on the screen. With
// QUOLMAR_FIRST_PAINT_LOG set, it also appends to that file the milliseconds
// from the program's own start (its static initialisation, once the dynamic
// loader has done its part) to the end of that paint.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <time.h>

class FirstPaintExit : public QObject {
public:
    // Watches `watched`: a window, or the application for every window.
    explicit FirstPaintExit(QObject* watched) : QObject(watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After this paint has been delivered and flushed: note the time, leave.
            QTimer::singleShot(0, qApp, [] {
                Log();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    static void Log()
    {
        const QByteArray path = qgetenv("QUOLMAR_FIRST_PAINT_LOG");
        QFile log(QString::fromLocal8Bit(path));
        if (!path.isEmpty() && log.open(QIODevice::Append | QIODevice::Text))
            log.write(QByteArray::number(Now() - programStart, 'f', 2) + '\n');
    }

    static double Now()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
    }
    static inline const double programStart = Now();

    bool seen_ = false;
};
