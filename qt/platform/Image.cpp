// SPDX-License-Identifier: MIT
#include "Image.h"

#include <QPainter>

namespace quolmar {

// Paints the pixmap itself and skips QLabel's own painting, so alignment and scaledContents have
// no effect.
void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(contentsRect().topLeft(), pixmap());
}

}  // namespace quolmar
