#include "Application.h"

#include <QIcon>
#include <QLibraryInfo>

#include <cstdio>
#include <cstdlib>

namespace quolmar {

namespace {

QString applicationTitle;

// What the Qt platform plugin said before it gave up, for the one-line report.
QString platformComplaint;
QtMessageHandler defaultMessageHandler = nullptr;

QString DescribeMissingDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QString description = platform.isEmpty() ? QString("no display could be opened")
                                             : QString("the platform \"%1\" could not start").arg(QString(platform));
    if (!platformComplaint.isEmpty())
        description += " (" + platformComplaint + ")";
    return description;
}

// Active only while the QApplication is being constructed: a platform plugin that
// cannot reach a display ends in qFatal, which would abort and dump core.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Quolmar器 needs a graphical display: %s\n", qPrintable(DescribeMissingDisplay()));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (context.category && QByteArray(context.category).startsWith("qt.qpa")) {
        if (platformComplaint.isEmpty())
            platformComplaint = message;
        return;  // reported in the one line above, if it comes to that
    }
    if (defaultMessageHandler)
        defaultMessageHandler(type, context, message);
}

}  // namespace

TApplication::BeforeQt::BeforeQt()
{
    // The layout is designed in pixels and the icons are pixel art: scale only by
    // whole factors, so nothing is resampled unevenly.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    defaultMessageHandler = qInstallMessageHandler(StartupMessageHandler);
}

TApplication::TApplication(int& argc, char** argv) : application_(argc, argv)
{
    qInstallMessageHandler(defaultMessageHandler);

    // Every text a user sees is Simplified Chinese, Qt's own buttons and menus too.
    if (qtTranslation_.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslation_);

    // Wayland compositors match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QUOLMAR_APP_ID);

    QIcon mainIcon;  // MAINICON
    mainIcon.addFile(":/icons/mainicon_32.xpm");
    mainIcon.addFile(":/icons/mainicon_16.xpm");
    QApplication::setWindowIcon(mainIcon);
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
