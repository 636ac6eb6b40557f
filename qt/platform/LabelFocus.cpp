// SPDX-License-Identifier: MIT
#include "LabelFocus.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>

namespace quolmar {

namespace {

constexpr int RingWidth = 2;

}  // namespace

TLabelFocus::TLabelFocus(QLabel* label) : QObject(label), label_(label)
{
    label_->setFocusPolicy(Qt::NoFocus);
    label_->installEventFilter(this);
    // The ring is drawn by the parent, around the text and clear of it.
    label_->parentWidget()->installEventFilter(this);
}

void TLabelFocus::SetReachable(bool reachable)
{
    label_->setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
    if (reachable || !label_->hasFocus())
        return;
    for (QWidget* before = label_->previousInFocusChain(); before && before != label_;
         before = before->previousInFocusChain()) {
        if (before->isVisibleTo(label_->window()) && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)) {
            before->setFocus(Qt::BacktabFocusReason);
            return;
        }
    }
    label_->clearFocus();
}

QRect TLabelFocus::RingRect() const
{
    const QRect text = label_->fontMetrics().boundingRect(label_->contentsRect(), int(label_->alignment()),
                                                          label_->text());
    const int gap = 2 + RingWidth;
    return text.translated(label_->pos()).adjusted(-gap, -gap, gap, gap);
}

bool TLabelFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            label_->parentWidget()->update();
            // Once the focus has settled: each step of its change closes tooltips.
            QMetaObject::invokeMethod(this, [this] {
                if (label_->hasFocus() && !label_->toolTip().isEmpty())
                    QToolTip::showText(label_->mapToGlobal(QPoint(0, label_->height())), label_->toolTip(), label_);
            }, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            label_->parentWidget()->update();
            QToolTip::hideText();
            break;
        case QEvent::KeyPress:  // Qt's tooltip closes on a key only on macOS
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && QToolTip::isVisible()) {
                QToolTip::hideText();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
    if (event->type() != QEvent::Paint || !label_->hasFocus())
        return false;
    // The parent's own painting first (event() is public on QObject), then the ring over it.
    auto* parent = static_cast<QObject*>(label_->parentWidget());
    parent->event(event);
    QPainter painter(label_->parentWidget());
    painter.setPen(QPen(label_->palette().color(QPalette::WindowText), RingWidth));
    const QRect ring = RingRect();
    painter.drawRect(QRectF(ring).adjusted(RingWidth / 2.0, RingWidth / 2.0, -RingWidth / 2.0, -RingWidth / 2.0));
    return true;
}

}  // namespace quolmar
