// SPDX-License-Identifier: MIT
// A freedesktop settings portal of the test's own, on the session bus it is
// started on: org.freedesktop.portal.Settings' Read, ReadOne and
// SettingChanged, with the settings given as arguments,
//     settings_portal GROUP KEY TYPE:VALUE ...    (TYPE: u, b or s)
// and a Set(GROUP, KEY, VALUE) of its own, with which a test changes one as a
// desktop would while the program runs.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMap>
#include <cstdio>

namespace {

using Settings = QMap<QString, QVariant>;  // "GROUP KEY" to its value
const QString PortalPath = "/org/freedesktop/portal/desktop";

class Portal : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    explicit Portal(Settings settings) : settings_(std::move(settings)) {}

    QVariant Value(const QString& group, const QString& key)
    {
        const auto found = settings_.find(group + ' ' + key);
        if (found != settings_.end())
            return *found;
        sendErrorReply("org.freedesktop.portal.Error.NotFound", "no such setting");
        return {};
    }

    void Set(const QString& group, const QString& key, const QVariant& value)
    {
        settings_[group + ' ' + key] = value;
        QDBusMessage changed = QDBusMessage::createSignal(PortalPath, "org.freedesktop.portal.Settings", "SettingChanged");
        changed << group << key << QVariant::fromValue(QDBusVariant(value));
        QDBusConnection::sessionBus().send(changed);
    }

    using QDBusContext::calledFromDBus;

private:
    Settings settings_;
};

class SettingsInterface : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
    Q_PROPERTY(uint version READ version)

public:
    explicit SettingsInterface(Portal* portal) : QDBusAbstractAdaptor(portal), portal_(portal) {}
    uint version() const { return 2; }

public slots:
    // Read wraps its value in a second variant, as the portal's first version does.
    QDBusVariant Read(const QString& group, const QString& key)
    {
        return QDBusVariant(QVariant::fromValue(QDBusVariant(portal_->Value(group, key))));
    }
    QDBusVariant ReadOne(const QString& group, const QString& key) { return QDBusVariant(portal_->Value(group, key)); }

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    Portal* portal_;
};

class TestInterface : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "example.kelvarun.quolmar.TestPortal")

public:
    explicit TestInterface(Portal* portal) : QDBusAbstractAdaptor(portal), portal_(portal) {}

public slots:
    void Set(const QString& group, const QString& key, const QDBusVariant& value)
    {
        portal_->Set(group, key, value.variant());
    }

private:
    Portal* portal_;
};

QVariant Parse(const QString& typed)
{
    const QString value = typed.mid(2);
    if (typed.startsWith("u:"))
        return QVariant::fromValue(value.toUInt());
    if (typed.startsWith("b:"))
        return QVariant::fromValue(value == "true");
    return QVariant::fromValue(value);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() % 3) {
        std::fprintf(stderr, "usage: settings_portal [GROUP KEY TYPE:VALUE]...\n");
        return 2;
    }
    Settings settings;
    for (qsizetype i = 0; i < arguments.size(); i += 3)
        settings[arguments[i] + ' ' + arguments[i + 1]] = Parse(arguments[i + 2]);
    Portal portal(settings);
    new SettingsInterface(&portal);
    new TestInterface(&portal);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(PortalPath, &portal) || !bus.registerService("org.freedesktop.portal.Desktop")) {
        std::fprintf(stderr, "settings_portal: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");  // for the test that waits for it
    std::fflush(stdout);
    return application.exec();
}

#include "SettingsPortal.moc"
