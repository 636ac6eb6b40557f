// SPDX-License-Identifier: MIT
#include "Composition.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

namespace quolmar {

TComposition& TComposition::Instance()
{
    static TComposition* instance = new TComposition;  // lives with the application
    return *instance;
}

TComposition::TComposition() : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TComposition::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        field_ = watched;
        preedit_ = input->preeditString();
        commits_ += !input->commitString().isEmpty();
    }
    return false;
}

void TComposition::Finish()
{
    // The input method is asked only while something composes: Qt 6.4's
    // Wayland client crashes on a commit where the compositor gives no seat
    // (wayland_tests_on_weston).
    const auto open = [this] { return !preedit_.isEmpty() && field_ && field_ == QGuiApplication::focusObject(); };
    if (!open())
        return;
    QGuiApplication::inputMethod()->commit();  // IBus commits here
    if (!open())
        return;
    // fcitx5's module commits as it resets; one that drops the composition
    // instead has it put in from here.
    const QString shown = preedit_;
    const QPointer<QObject> field = field_;
    const int commits = commits_;
    QGuiApplication::inputMethod()->reset();
    if (commits_ != commits || !field)
        return;
    QInputMethodEvent commit;
    commit.setCommitString(shown);
    QCoreApplication::sendEvent(field, &commit);
}

}  // namespace quolmar
