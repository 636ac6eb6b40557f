// SPDX-License-Identifier: MIT
#include "LinkLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace quolmar {

namespace {

// Turns a left click, three keys and a screen reader's press action into the same clicked()
// signal, so a receiver handles them alike. The accessible interface comes from a factory that the
// first label's constructor installs, and it emits the signal on the label it wraps. Painting adds
// a focus frame on top of QLabel's own drawing.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(TLinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<TLinkLabel*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* LinkAccessibleFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<TLinkLabel*>(object))
        return new LinkAccessible(label);
    // Null tells Qt to go on to other factories, which keeps ordinary widgets accessible.
    return nullptr;
}

}  // namespace

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent)
{
    // A static initializer runs once, so further labels do not install the factory again; the
    // comma expression only supplies a value to store.
    static const bool factoryInstalled = (QAccessible::installFactory(LinkAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label emits nothing, so the user can drag away to cancel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void TLinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void TLinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Around the text, so a keyboard user sees where Enter goes.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // One pixel of room left, right and below, cut to the contents: text 40 wide starting at their
    // left edge gets a frame 41 wide.
    option.rect = contentsRect().intersected(
        fontMetrics().boundingRect(contentsRect(), int(alignment()), text()).adjusted(-1, 0, 1, 1));
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace quolmar
