// SPDX-License-Identifier: MIT
#include "Announcement.h"

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace quolmar {

namespace {

// Qt 6.4 has no announcement event (QAccessibleAnnouncementEvent came in 6.8),
// and Orca 43 drops the changes of a name or description that Qt 6.4 sends over
// AT-SPI. What it does speak, every time, is an object of notification role
// that is shown: so the text is the name of an empty, zero-sized child that is
// hidden and shown again.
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

}  // namespace quolmar
