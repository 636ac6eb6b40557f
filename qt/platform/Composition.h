// SPDX-License-Identifier: MIT
#pragma once
// What an input method is composing in a field, and finishing it there: a
// press reads the fields as the user sees them, the composition in, whatever
// pressed: a screen reader's press leaves the focus, and the composition,
// where they are. Asked to commit, fcitx5 5.0's Qt module commits nothing
// (only as it resets), and Qt 6.8's IBus module drops the composition: what
// the field showed goes in from here (InputMethodTypedWith*: "the button's
// accessible press"). So it does where a click took the focus from a field
// while it composed and nothing ended the composition, as on Qt 6.8's
// text-input-v3 under sway.

#include <QObject>
#include <QPointer>
#include <QString>

namespace quolmar {

class TComposition : public QObject {
public:
    static TComposition& Instance();  // watching every field of the program's

    void Finish();  // the focused field's composition, committed into it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TComposition();
    static void PutIn(QObject* field, const QString& text);

    QPointer<QObject> field_;  // where the composition shows
    QString preedit_;          // what it shows, empty when none
    int commits_ = 0;          // texts committed so far
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A composition that ended with nothing, as it showed: Qt 6.8's IBus
    // module drops one that a click on the button ends.
    struct Dropped {
        QPointer<QObject> field;
        QString shown;
        int commits = 0;
        qint64 at = 0;  // QDateTime::currentMSecsSinceEpoch()
    } dropped_;
    // Put in from here: the input method's own commit of it, if it comes within
    // LateCommitMs (500 ms), is the same text, and is not put in again.
    Dropped committedHere_;
#endif
};

}  // namespace quolmar
