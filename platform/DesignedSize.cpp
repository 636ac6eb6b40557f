// SPDX-License-Identifier: MIT
#include "DesignedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quolmar {

namespace {

constexpr Qt::WindowStates Imposed = Qt::WindowMaximized | Qt::WindowFullScreen;

// Qt clamps a configured size to the window's maximum; on Wayland that answer
// is a protocol error, so the maximum must stay open and the size is kept here.
class DesignedSizeKeeper : public QObject {
public:
    explicit DesignedSizeKeeper(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName("DesignedSizeKeeper");
        window->installEventFilter(this);
        settle_.setSingleShot(true);
        settle_.setInterval(250);
        connect(&settle_, &QTimer::timeout, this, [this] {
            if (!(window_->windowState() & Imposed) && window_->size() != designed_)
                window_->resize(designed_);
        });
    }

    void Open()
    {
        QLayout* layout = window_->layout();
        if (layout)
            layout->activate();  // a fixed-size layout sets the window's minimum here
        designed_ = window_->minimumSize();
        if (layout && layout->sizeConstraint() == QLayout::SetFixedSize)
            layout->setSizeConstraint(QLayout::SetMinimumSize);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        WatchMinimize();
    }

protected:
    // A compositor that imposes a size says so with the window's state; asked,
    // it lets go the same way. Any other size (a dragged edge) and the size it
    // leaves behind are undone here, once the window has settled.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool imposed = window_->windowState() & Imposed;
        if (event->type() == QEvent::WindowStateChange && imposed) {
            QTimer::singleShot(0, window_, [window = window_] {  // once the platform has taken the size
                // Asked of the native window, so the widget's state stays the
                // compositor's until the compositor answers.
                window->windowHandle()->setWindowStates(window->windowState() & ~Imposed);
            });
        } else if (event->type() == QEvent::WindowStateChange || (event->type() == QEvent::Resize && !imposed)) {
            settle_.start();
        } else if (event->type() == QEvent::Show) {
            WatchMinimize();
        }
        return false;
    }

    // A title bar drawn by Qt offers minimize on every window, and no Wayland
    // client can bring a minimized window back: a modal window minimized would
    // leave the program blocked behind it, so it closes instead.
    void WatchMinimize()
    {
        QWindow* handle = window_->windowHandle();
        if (!handle || handle == watched_)
            return;
        watched_ = handle;
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state == Qt::WindowMinimized && window_->isModal())
                QTimer::singleShot(0, window_, &QWidget::close);
        });
    }

private:
    QWidget* window_;
    QSize designed_;
    QTimer settle_;
    QPointer<QWindow> watched_;
};

}  // namespace

void PlaceFrame(QWidget* window, const QPoint& position)
{
    window->move(position);
    // On X11 Qt places the frame where the frame's size is known when the native
    // window is made; for the first window of a run it is not, and the window
    // manager puts the client area there instead. Once it has framed the
    // window, move it. (Elsewhere there is no frame to wait for.)
    if (QGuiApplication::platformName() != "xcb")
        return;
    auto* placer = new QTimer(window);
    placer->setInterval(20);
    QObject::connect(placer, &QTimer::timeout, window, [window, placer, position, tries = 0]() mutable {
        if (!window->isVisible() || window->windowHandle()->frameMargins().isNull()) {
            if (++tries > 100)
                placer->deleteLater();  // no frame comes: nothing to correct
            return;
        }
        if (window->frameGeometry().topLeft() != position)
            window->move(position);  // the frame's size known, Qt now places the frame
        placer->deleteLater();
    });
    placer->start();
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
