// SPDX-License-Identifier: MIT
#pragma once
// Says a short text through the screen reader, without showing anything.

class QString;
class QWidget;

namespace quolmar {

// Speaks `text` on behalf of `window`, each time it is called, even with the same
// text; an empty text says nothing, and withdraws the last one where that can be.
void Announce(QWidget* window, const QString& text);

}  // namespace quolmar
