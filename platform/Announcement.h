// SPDX-License-Identifier: MIT
#pragma once
// Says a short text through the screen reader, without showing anything.

class QString;
class QWidget;

namespace quolmar {

// Speaks `text` as a notification of `window`, each time it is called, even with
// the same text; an empty text only withdraws the last one.
void Announce(QWidget* window, const QString& text);

}  // namespace quolmar
