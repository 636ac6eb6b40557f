// SPDX-License-Identifier: MIT
#pragma once
// Catches the modal windows that a step opens, while the step runs: each one is
// recorded and then closed by `close`, so a test can drive code that calls exec().

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class ModalWatcher {
public:
    struct Seen {
        QString className, title, text;
        QStringList buttons;
        QFont font;
    };

    // `close` receives each new modal window once and must close it. The watcher
    // looks every `intervalMs` while the event loop runs.
    explicit ModalWatcher(std::function<void(QWidget*)> close, int intervalMs = 5) : close_(std::move(close))
    {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    const std::vector<Seen>& seen() const { return seen_; }

private:
    void Poll();

    std::function<void(QWidget*)> close_;
    QTimer timer_;
    std::vector<Seen> seen_;
    QList<QPointer<QWidget>> handled_;
};
