// SPDX-License-Identifier: MIT
#pragma once
// What an input method is composing in a field, and finishing it there: a
// press reads the fields as the user sees them, the composition in, whatever
// pressed: a screen reader's press leaves the focus, and the composition,
// where they are, and fcitx5 5.0's Qt module commits nothing when asked to,
// only as it resets (InputMethodTypedWithFcitx5: "the button's accessible press").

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

    QPointer<QObject> field_;  // where the composition shows
    QString preedit_;          // what it shows, empty when none
    int commits_ = 0;          // texts committed so far
};

}  // namespace quolmar
