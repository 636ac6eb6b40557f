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
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && (window_->windowState() & Imposed))
            Later([](QWidget* window) { window->setWindowState(window->windowState() & ~Imposed); });
        else if (event->type() == QEvent::Resize && !(window_->windowState() & Imposed))
            Later([this](QWidget* window) {
                if (!(window->windowState() & Imposed) && window->size() != designed_)
                    window->resize(designed_);
            });
        return false;
    }

private:
    // After the event: the platform has finished taking the size it was given.
    template <typename Action>
    void Later(Action action)
    {
        QTimer::singleShot(0, window_, [window = QPointer<QWidget>(window_), action] {
            if (window)
                action(window);
        });
    }

    QWidget* window_;
    QSize designed_;
};

}  // namespace

void PlaceFrame(QWidget* window, const QPoint& position)
{
    window->move(position);
    // Qt places the frame where the frame's size is known when the native window
    // is made; for the first window of a run it is not, and the window manager
    // puts the client area there instead. Once it has framed the window, move it.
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
