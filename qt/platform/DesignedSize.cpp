// SPDX-License-Identifier: MIT
#include "DesignedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <qpa/qwindowsysteminterface.h>
#endif

namespace quolmar {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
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
    static void Install()
    {
        static ConfigureInOrder* filter = nullptr;
        if (!filter) {
            filter = new ConfigureInOrder(qApp);
            qApp->installEventFilter(filter);
        }
    }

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
    using QObject::QObject;
    bool applying_ = false;
};
#endif

// The window's minimum and maximum are its designed size, so that every
// compositor treats it as fixed-size: sway floats it, KWin and mutter offer no
// maximize or resize. A compositor may maximize it all the same (weston does on
// Super+Shift+M, and from the maximize button of Qt's own title bar); then the
// maximum opens, the window takes the size, as xdg-shell requires, and asks to
// be normal again. Fullscreen keeps the designed size: xdg-shell lets a fullscreen
// window be smaller, and the compositor centres it.
class DesignedSizeKeeper : public QObject {
    Q_OBJECT  // found again by type (findChild)

public:
    explicit DesignedSizeKeeper(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName("DesignedSizeKeeper");
        window->installEventFilter(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        ConfigureInOrder::Install();
#endif
    }

    void Open()
    {
        QLayout* layout = window_->layout();
        if (layout)
            layout->activate();  // a fixed-size layout sets the window's minimum here
        designed_ = window_->minimumSize();
        // The layout would fix the maximum again on its next request, maximized or not.
        if (layout && layout->sizeConstraint() == QLayout::SetFixedSize)
            layout->setSizeConstraint(QLayout::SetMinimumSize);
        Hold();
        WatchNativeWindow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            Hold();
            // The widget's state is the compositor's: granted, ask to be normal
            // again, once Qt has finished applying the configure (until then it
            // takes the window for not maximized and would send nothing).
            if (window_->windowState() & Qt::WindowMaximized)
                QTimer::singleShot(0, window_, [window = window_] {
                    window->windowHandle()->setWindowStates(window->windowState() & ~Qt::WindowMaximized);
                });
        } else if (event->type() == QEvent::Show) {
            WatchNativeWindow();
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        else if (event->type() == QEvent::Resize && TakesItsOwnSize()) {
            // Qt 6.8 can apply a fullscreen configure's size to the window beyond
            // its maximum, while fullscreen or just after (seen on sway 1.10;
            // Qt 6.4 clamps it). A window that is not maximized may always be
            // smaller than configured: it takes its own size again.
            QTimer::singleShot(0, window_, [this] {
                if (TakesItsOwnSize())
                    window_->resize(designed_);
            });
        }
#endif
        return false;
    }

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    bool TakesItsOwnSize() const
    {
        return designed_.isValid() && window_->size() != designed_ && !MaximizedOrAsked(window_);
    }
#endif

    void Hold()
    {
        if (MaximizedOrAsked(window_))
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        else
            window_->setMaximumSize(designed_);
    }

    void WatchNativeWindow()
    {
        QWindow* handle = window_->windowHandle();
        if (!handle || handle == watched_)
            return;
        watched_ = handle;
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            // The maximize button of Qt's own title bar asks here, before the
            // compositor answers: the maximum opens in time for whatever comes,
            // and closes again if the compositor says no.
            Hold();
            // That title bar offers minimize on every window, and no Wayland client
            // can bring a minimized window back: a modal window minimized would
            // leave the program blocked behind it, so it closes instead.
            if (state == Qt::WindowMinimized && window_->isModal())
                QTimer::singleShot(0, window_, &QWidget::close);
        });
    }

    QWidget* window_;
    QSize designed_;
    QPointer<QWindow> watched_;
};

}  // namespace

void PlaceFrame(QWidget* window, const QPoint& position)
{
    window->move(position);
    // Qt on X11 (6.4 and 6.8 alike) places the frame only where it knows the frame's size when
    // the native window is made (QXcbWindow, static gravity); for the first
    // window of a run it does not, and the window manager puts the client area
    // there instead. The frame's size comes with the window manager's
    // _NET_FRAME_EXTENTS, after it has framed the window, at no time the program
    // is told of, and on a loaded machine after Qt has already taken the window
    // for placed: for 10 s from the window's first showing, every 20 ms, a
    // window whose client area sits where its frame belongs is moved. (Elsewhere
    // there is no frame to wait for.)
    if (QGuiApplication::platformName() != "xcb")
        return;
    class FramePlacer : public QObject {
    public:
        FramePlacer(QWidget* window, QPoint position) : QObject(window), window_(window), position_(position)
        {
            timer_.setInterval(20);
            connect(&timer_, &QTimer::timeout, this, &FramePlacer::Look);
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show && !timer_.isActive())
                timer_.start();
            return false;
        }

    private:
        void Look()
        {
            // The client area where the frame belongs: the window manager framed
            // the window before Qt knew the frame's size, or after our move. Asked
            // of the native window: QWidget's own idea of its frame can lag behind
            // (seen on a loaded machine: the frame taken for placed at the
            // client's place, with the margins already known).
            QWindow* handle = window_->windowHandle();
            const QMargins frame = handle->frameMargins();
            if (!frame.isNull() && handle->geometry().topLeft() == position_ && handle->framePosition() != position_)
                // The client area where the frame's margins put it, asked for as
                // such: Qt's frame-inclusive moves go by that same stale idea.
                window_->setGeometry(QRect(position_ + QPoint(frame.left(), frame.top()), window_->size()));
            if (++tries_ > 500)
                deleteLater();
        }

        QWidget* window_;
        QPoint position_;
        QTimer timer_;
        int tries_ = 0;
    };
    new FramePlacer(window, position);
}

bool MaximizedOrAsked(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return (window->windowState() | (handle ? handle->windowStates() : Qt::WindowStates{})) & Qt::WindowMaximized;
}

void KeepDesignedSize(QWidget* window)
{
    if (!QGuiApplication::platformName().startsWith("wayland"))
        return;  // the window manager honours the fixed size
    auto* keeper = window->findChild<DesignedSizeKeeper*>("DesignedSizeKeeper", Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new DesignedSizeKeeper(window);
    keeper->Open();
}

}  // namespace quolmar

#include "DesignedSize.moc"
