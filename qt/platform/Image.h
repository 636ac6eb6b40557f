// SPDX-License-Identifier: MIT
#pragma once
// A picture shown at its natural size from the box's top-left corner. Pixel art:
// on a scaled screen each of its pixels is a square of whole screen pixels,
// never blurred into its neighbours.

#include <QLabel>

namespace quolmar {

class TImage : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quolmar
