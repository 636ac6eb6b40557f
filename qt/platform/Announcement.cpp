// SPDX-License-Identifier: MIT
#include "Announcement.h"

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleWidget>
#endif

namespace quolmar {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announce(QWidget* window, const QString& text)
{
    if (text.isEmpty())
        return;  // an announcement, once made, is not withdrawn
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

// Qt before 6.8 has no announcement event (QAccessibleAnnouncementEvent), and
// Orca 43 drops the changes of a name or description that Qt 6.4 sends over
// AT-SPI. What it does speak, every time, is an object of notification role
// that is shown: so the text is the name of an empty, zero-sized child that is
// hidden and shown again. Kept by ScreenReaderSpeech on Debian 12, which hears
// each verdict from Orca (tests/screen-reader.py).
constexpr char AnnouncementName[] = "Announcement";

QAccessibleInterface* NotificationFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(AnnouncementName))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

QWidget* AnnouncementOf(QWidget* window)
{
    auto* announcement = window->findChild<QWidget*>(AnnouncementName, Qt::FindDirectChildrenOnly);
    if (announcement)
        return announcement;
    static const bool factoryInstalled = (QAccessible::installFactory(NotificationFactory), true);
    Q_UNUSED(factoryInstalled);
    announcement = new QWidget(window);
    announcement->setObjectName(AnnouncementName);
    announcement->setGeometry(0, 0, 0, 0);
    announcement->setFocusPolicy(Qt::NoFocus);
    announcement->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcement->hide();
    return announcement;
}

}  // namespace

void Announce(QWidget* window, const QString& text)
{
    QWidget* announcement = AnnouncementOf(window);
    announcement->hide();
    announcement->setAccessibleName(text);
    if (!text.isEmpty())
        announcement->show();
}

#endif

}  // namespace quolmar
