// SPDX-License-Identifier: MIT
#include "DesktopSettings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSettings>
#include <QStandardPaths>

namespace quolmar {

namespace {

constexpr char PortalService[] = "org.freedesktop.portal.Desktop";
constexpr char PortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char PortalSettings[] = "org.freedesktop.portal.Settings";
// A portal answers at once; a desktop without one must not hold the window back.
constexpr int PortalTimeoutMs = 500;

// The value inside the variants a portal wraps its answer in (Read wraps twice).
QVariant Unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool OnKde()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':').contains("KDE", Qt::CaseInsensitive);
}

// A key of one of the user's own configuration files (an INI file under
// ~/.config, KDE's kdeglobals or GTK's settings.ini), or nothing. QSettings
// reads a [General] group's keys without the group's name.
QVariant UserConfiguration(const QString& file, const QString& key)
{
    const QString path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, file);
    return path.isEmpty() ? QVariant() : QSettings(path, QSettings::IniFormat).value(key);
}

bool IsHighContrastTheme(const QString& name)
{
    return name.contains("HighContrast", Qt::CaseInsensitive);
}

}  // namespace

TDesktopSettings& TDesktopSettings::Instance()
{
    static auto* settings = new TDesktopSettings;  // lives as long as the program: nothing to tear down
    return *settings;
}

TDesktopSettings::TDesktopSettings()
{
    Read();
    QDBusConnection::sessionBus().connect(PortalService, PortalPath, PortalSettings, "SettingChanged", this,
                                          SLOT(SettingChanged(QString, QString, QDBusVariant)));
}

QVariant TDesktopSettings::Portal(const QString& group, const QString& key) const
{
    QDBusMessage read = QDBusMessage::createMethodCall(PortalService, PortalPath, PortalSettings, "Read");
    read << group << key;
    read.setAutoStartService(false);  // a desktop that runs no portal has none to start
    const QDBusMessage reply = QDBusConnection::sessionBus().call(read, QDBus::Block, PortalTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        ? Unwrapped(reply.arguments().first()) : QVariant();
}

void TDesktopSettings::Read()
{
    // High contrast: the portal's own key (GNOME 45+, Plasma 6), GNOME's
    // older one and its theme, KDE's colour scheme, GTK's theme.
    const bool kde = OnKde();
    const bool highContrast = Portal("org.freedesktop.appearance", "contrast").toUInt() == 1
        || Portal("org.gnome.desktop.a11y.interface", "high-contrast").toBool()
        || IsHighContrastTheme(Portal("org.gnome.desktop.interface", "gtk-theme").toString())
        || (kde && IsHighContrastTheme(UserConfiguration("kdeglobals", "ColorScheme").toString()))
        || IsHighContrastTheme(qEnvironmentVariable("GTK_THEME"))
        || IsHighContrastTheme(UserConfiguration("gtk-3.0/settings.ini", "Settings/gtk-theme-name").toString());
    // Less motion: the portal's own key, GNOME's animations, KDE's animation speed.
    const QVariant animations = Portal("org.gnome.desktop.interface", "enable-animations");
    const QVariant kdeAnimations = kde ? UserConfiguration("kdeglobals", "KDE/AnimationDurationFactor") : QVariant();
    const bool lessMotion = Portal("org.freedesktop.appearance", "reduced-motion").toUInt() == 1
        || (animations.isValid() && !animations.toBool())
        || (kdeAnimations.isValid() && kdeAnimations.toDouble() == 0);
    if (highContrast == highContrast_ && lessMotion == lessMotion_)
        return;
    highContrast_ = highContrast;
    lessMotion_ = lessMotion;
    emit Changed();
}

void TDesktopSettings::SettingChanged(const QString&, const QString&, const QDBusVariant&)
{
    Read();
}

}  // namespace quolmar
