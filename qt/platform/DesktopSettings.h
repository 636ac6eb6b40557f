// SPDX-License-Identifier: MIT
#pragma once
// What the desktop asks of every program for the user's eyes: high contrast,
// and less motion. Read from the freedesktop settings portal (which GNOME and
// Plasma serve) and from KDE's own settings, and followed while the program
// runs: Changed() says that either may now be different.

#include <QObject>
#include <QString>
#include <QDBusVariant>
#include <QVariant>

namespace quolmar {

class TDesktopSettings : public QObject {
    Q_OBJECT

public:
    // The one instance, made on first use.
    static TDesktopSettings& Instance();

    bool HighContrast() const { return highContrast_; }
    bool LessMotion() const { return lessMotion_; }

signals:
    void Changed();

private slots:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    TDesktopSettings();
    void Read();
    QVariant Portal(const QString& group, const QString& key) const;

    bool highContrast_ = false;
    bool lessMotion_ = false;
};

}  // namespace quolmar
