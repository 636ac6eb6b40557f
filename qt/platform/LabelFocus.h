// SPDX-License-Identifier: MIT
#pragma once
// A label that the keyboard reaches while its tooltip has something to say: a
// Tab stop then, showing the tooltip as the pointer's rest does (Esc or leaving
// hides it), with a ring around its text.

#include <QObject>

class QLabel;

namespace quolmar {

class TLabelFocus : public QObject {
public:
    explicit TLabelFocus(QLabel* label);

    // Reached by Tab, or passed over; leaving a label that is passed over gives
    // the focus to the stop before it.
    void SetReachable(bool reachable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect RingRect() const;  // in the parent's coordinates

    QLabel* label_;
};

}  // namespace quolmar
