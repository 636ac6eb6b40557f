// SPDX-License-Identifier: MIT
#include "FramePlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace quolmar {

namespace {

// How often, and for how long, a window's frame is checked after it is shown:
// every 20 ms for 10 s.
constexpr std::chrono::milliseconds PlacementInterval{20};
constexpr int PlacementTries = 500;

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
    // there is no frame to wait for.) X11DesktopUnderOpenbox would fail without
    // it: "main window frame at (384, 195)".
    if (QGuiApplication::platformName() != "xcb")
        return;
    class FramePlacer : public QObject {
    public:
        FramePlacer(QWidget* window, QPoint position) : QObject(window), window_(window), position_(position)
        {
            timer_.setInterval(PlacementInterval);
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
            if (++tries_ > PlacementTries)
                deleteLater();
        }

        QWidget* window_;
        QPoint position_;
        QTimer timer_;
        int tries_ = 0;
    };
    new FramePlacer(window, position);
}

}  // namespace quolmar
