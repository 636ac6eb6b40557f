// SPDX-License-Identifier: MIT
#include "WaylandConfigureOrder.h"

#include <QCoreApplication>
#include <QEvent>
#include <qpa/qwindowsysteminterface.h>

namespace quolmar {

namespace {

// xdg-shell: after a maximized or fullscreen configure, the next commit must have
// the configured size (weston ends the client otherwise); and Qt before 6.8 clamps every
// configured size to the window's maximum (QWaylandWindow::applyConfigure)
// before the window hears of its new state, which Qt queues. Qt applies each
// configure in a queued call of its own: inside that call, the state change is
// delivered at once, so the maximum is opened before the size is clamped; the
// events after it (the new size, a paint) are queued again as usual, since
// delivering them at once would take a lock that Qt is holding. (A window's
// first configure Qt applies at once, outside any queued call; no one can have
// maximized a window before it is on the screen.) Qt 6.8 hands the window its new
// state before the size, and needs none of this.
class ConfigureInOrder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched->isWindowType() && applying_) {
            applying_ = false;
            QWindowSystemInterface::setSynchronousWindowSystemEvents(false);
            return false;
        }
        if (event->type() != QEvent::MetaCall || !watched->inherits("QtWaylandClient::QWaylandWindow"))
            return false;
        applying_ = true;
        QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
        watched->event(event);
        QWindowSystemInterface::setSynchronousWindowSystemEvents(false);
        applying_ = false;
        return true;
    }

private:
    bool applying_ = false;
};

}  // namespace

void ApplyWaylandConfiguresInOrder()
{
    static ConfigureInOrder* filter = nullptr;
    if (!filter) {
        filter = new ConfigureInOrder(qApp);
        qApp->installEventFilter(filter);
    }
}

}  // namespace quolmar
