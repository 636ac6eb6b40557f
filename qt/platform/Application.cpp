// SPDX-License-Identifier: MIT
#include "Application.h"

#include <QRegularExpression>

#include <cstdlib>
#include <utility>

#include "Terminal.h"

namespace quolmar {

namespace {

QString applicationTitle;
QString startingProgram;  // named in the start-failure line

// What Qt said while it started: the platform plugin's complaint goes into the
// one-line report if it comes to that; the rest is said after a good start.
QString platformComplaint;
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString message;
};
QList<HeldMessage> heldMessages;
QtMessageHandler defaultMessageHandler = nullptr;

constexpr QLatin1StringView NoWaylandDisplay("Failed to create wl_display");

// Where the Wayland socket is looked for: WAYLAND_DISPLAY, as a path or a name
// in the runtime folder.
QString WaylandSocket()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
    return name.startsWith('/') ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + name;
}

// Active only while the QApplication is being constructed: a platform plugin that
// cannot reach a display ends in qFatal, which would abort and dump core.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        WriteToTerminal(stderr, DescribeStartFailure(startingProgram, platformComplaint, message) + '\n');
        std::_Exit(1);
    }
    // Qt 6.4 says why a Wayland display could not be reached without a category
    // (StartFailureTest's missing Wayland socket, on Debian 12).
    if (message.startsWith(NoWaylandDisplay))
        platformComplaint = message;
    else if (context.category && QByteArray(context.category).startsWith("qt.qpa") && platformComplaint.isEmpty())
        platformComplaint = message;
    else
        heldMessages.append({type, context.category, message});
}

}  // namespace

QString DescribeStartFailure(const QString& program, const QString& complaint, const QString& fatal)
{
    const QRegularExpressionMatch missing =
        QRegularExpression(R"re(Could not find the Qt platform plugin "([^"]*)")re").match(complaint);
    if (missing.hasMatch()) {
        const QString plugin = missing.captured(1);
        if (plugin.startsWith("wayland"))
            return QString("%1 cannot start: Qt's platform plugin \"%2\" is not installed; install the package "
                           "qt6-wayland, or set QT_QPA_PLATFORM=xcb to use X11")
                .arg(program, plugin);
        const QRegularExpressionMatch available =
            QRegularExpression(R"re(Available platform plugins are: ([^.\n]*))re").match(fatal);
        return QString("%1 cannot start: there is no Qt platform plugin \"%2\"; the installed ones are: %3")
            .arg(program, plugin, available.hasMatch() ? available.captured(1) : QString("(none)"));
    }
    const QString noDisplay = program + " needs a graphical display: ";
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return noDisplay + "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (complaint.startsWith(NoWaylandDisplay))
        return noDisplay + QString("no Wayland compositor answers on the socket %1").arg(WaylandSocket());
    QString description = platform.isEmpty() ? QString("no display could be opened")
                                             : QString("the platform \"%1\" could not start").arg(QString(platform));
    if (!complaint.isEmpty())
        description += " (" + complaint + ")";
    return noDisplay + description;
}

TApplication::BeforeQt::BeforeQt(const QString& programName)
{
    startingProgram = programName;
    defaultMessageHandler = qInstallMessageHandler(StartupMessageHandler);
}

TApplication::TApplication(int& argc, char** argv, const QString& programName)
    : beforeQt_(programName), application_(argc, argv)
{
    qInstallMessageHandler(defaultMessageHandler);
    for (const HeldMessage& held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.isEmpty() ? nullptr : held.category.constData());
        if (defaultMessageHandler)
            defaultMessageHandler(held.type, context, held.message);
    }
}

void TApplication::SetTitle(const QString& title)
{
    // Deliberately not the application display name: Qt would append that to
    // every window title the desktop shows.
    applicationTitle = title;
}

QString TApplication::Title()
{
    return applicationTitle;
}

int TApplication::Run()
{
    return QApplication::exec();
}

}  // namespace quolmar
