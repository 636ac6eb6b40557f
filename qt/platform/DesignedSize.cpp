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
#include "WaylandConfigureOrder.h"
#endif

namespace quolmar {

namespace {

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
        ApplyWaylandConfiguresInOrder();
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
            // smaller than configured: it takes its own size again (WaylandTest's
            // imposedFullscreenKeepsTheDesignedSize, wayland_tests_on_sway).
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
