// SPDX-License-Identifier: MIT
#include "Composition.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QDateTime>
#include <utility>
#endif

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

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
namespace {

// A press comes this soon after the click that moved the focus; no hand
// presses so soon after an Esc.
constexpr qint64 ClickToPressMs = 500;
// The module's own commit of a composition put in here comes within this,
// if at all; a hand typing the same text again takes longer.
constexpr qint64 LateCommitMs = 500;

}  // namespace
#endif

bool TComposition::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::InputMethod)
        return false;
    const auto* input = static_cast<QInputMethodEvent*>(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (watched == committedHere_.field && input->commitString() == committedHere_.shown &&
        QDateTime::currentMSecsSinceEpoch() - committedHere_.at < LateCommitMs) {
        committedHere_ = {};
        return true;  // put in already
    }
    // Qt 6.8's IBus module drops a composition as a click moves the focus
    // to the button, where Qt 6.4's and fcitx5 commit it
    // (InputMethodTypedWithIBus: "san, then a click on the button").
    if (watched == field_ && !preedit_.isEmpty() && input->preeditString().isEmpty() &&
        input->commitString().isEmpty())
        dropped_ = {field_, preedit_, commits_, QDateTime::currentMSecsSinceEpoch()};
#endif
    field_ = watched;
    preedit_ = input->preeditString();
    commits_ += !input->commitString().isEmpty();
    return false;
}

void TComposition::Finish()
{
    // The input method is asked only while something composes: Qt 6.4's
    // Wayland client crashes on a commit where the compositor gives no seat
    // (wayland_tests_on_weston).
    const auto open = [this] { return !preedit_.isEmpty() && field_ && field_ == QGuiApplication::focusObject(); };
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const Dropped dropped = std::exchange(dropped_, {});
    if (!open() && dropped.field && dropped.field != QGuiApplication::focusObject() && commits_ == dropped.commits &&
        QDateTime::currentMSecsSinceEpoch() - dropped.at < ClickToPressMs) {
        PutIn(dropped.field, dropped.shown);
        committedHere_ = {dropped.field, dropped.shown, commits_, QDateTime::currentMSecsSinceEpoch()};
        return;
    }
    // Qt 6.8's text-input-v3 (Wayland) sends nothing as a click moves the
    // focus on: the field stops showing the composition with no event, and
    // the input method keeps it for the next field (InputMethodTypedWith
    // Fcitx5OnSway: "san, then a click on the button").
    if (!open() && !preedit_.isEmpty() && field_ && field_ != QGuiApplication::focusObject()) {
        const QString shown = std::exchange(preedit_, {});
        PutIn(field_, shown);
        committedHere_ = {field_, shown, commits_, QDateTime::currentMSecsSinceEpoch()};
        QGuiApplication::inputMethod()->reset();
        return;
    }
#endif
    if (!open())
        return;
    const QString shown = preedit_;
    const QPointer<QObject> field = field_;
    const int commits = commits_;
    QGuiApplication::inputMethod()->commit();  // Qt 6.4's IBus module commits here; Qt 6.8's drops it
    if (commits_ == commits && open())
        QGuiApplication::inputMethod()->reset();  // fcitx5 5.0's commits as it resets
    if (commits_ == commits && field)
        PutIn(field, shown);  // neither committed it: it goes in from here
}

void TComposition::PutIn(QObject* field, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
}

}  // namespace quolmar
