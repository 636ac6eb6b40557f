// SPDX-License-Identifier: MIT
#include "Program.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "ProgramInfo.h"
#include "Terminal.h"

namespace {

void AnswerCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -reverse): never letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "显示本帮助并退出");
    const QCommandLineOption version({"v", "version"}, "显示版本并退出");
    parser.addOptions({help, version});
    parser.parse(arguments);  // anything else is Qt's, or ignored
    if (parser.isSet(help)) {
        quolmar::WriteToTerminal(stdout, QString("用法：%1 [选项]\n"
                      "输入两个人的姓名，看看你们之间是什么关系。\n\n"
                      "选项：\n"
                      "  -h, --help     显示本帮助并退出\n"
                      "  -v, --version  显示版本并退出\n\n"
                      "Qt 的标准选项（如 -platform、-style）照常可用。\n")
                  .arg(QFileInfo(arguments.value(0, "quolmar")).fileName()));
        std::exit(0);
    }
    if (parser.isSet(version)) {
        quolmar::WriteToTerminal(stdout, QString("%1 %2\n").arg(ProgramName, ProgramVersion));
        std::exit(0);
    }
}

// The scale variables as the user set them, for the programs this one starts.
struct UserVariable {
    const char* name;
    QByteArray value;
};
std::vector<UserVariable> userScaleVariables;

// "1.25" or "HDMI-2.5=1.25;DP-1=2": every factor rounded up, names untouched.
QString RoundedUp(const QString& factors)
{
    QStringList items = factors.split(';');
    for (QString& item : items) {
        const qsizetype at = item.lastIndexOf('=') + 1;
        bool isNumber = false;
        const double factor = item.mid(at).toDouble(&isNumber);
        if (isNumber)
            item = item.left(at) + QString::number(std::ceil(factor));
    }
    return items.join(';');
}

// The layout is designed in pixels and the icons are pixel art: every scale is
// a whole factor, rounded up so that nothing is smaller than the desktop asks.
void ScaleByWholeFactors()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Ceil);
    // Factors set by hand bypass the rounding: Qt reads them rounded up, once,
    // as the application starts (DressProgram puts the user's back).
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        userScaleVariables.push_back({name, qgetenv(name)});
        qputenv(name, RoundedUp(qEnvironmentVariable(name)).toUtf8());
    }
}

}  // namespace

void PrepareProgram(int argc, char* argv[])
{
    AnswerCommandLine(argc, argv);
    ScaleByWholeFactors();
}

void DressProgram()
{
    for (const UserVariable& variable : std::exchange(userScaleVariables, {}))
        qputenv(variable.name, variable.value);

    // Every text a user sees is Simplified Chinese, Qt's own buttons and menus too.
    auto* qtTranslation = new QTranslator(qApp);
    if (qtTranslation->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslation);

    // Wayland compositors match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(AppId);

    QIcon mainIcon;  // MAINICON
    mainIcon.addFile(":/icons/mainicon_32.xpm");
    mainIcon.addFile(":/icons/mainicon_16.xpm");
    QGuiApplication::setWindowIcon(mainIcon);
}
