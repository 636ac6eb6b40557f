// SPDX-License-Identifier: MIT
#include "SkinData.h"

#include <QApplication>
#include <QFile>
#include <QMetaEnum>
#include <QPalette>
#include <QStyle>

#include "DesktopSettings.h"

namespace quolmar {

namespace {

QString ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("The skin resource %s is missing from the program: %s", qPrintable(path), qPrintable(file.errorString()));
    return QString::fromUtf8(file.readAll());
}

// palette.txt: one "Role #rrggbb" a line for every colour group, or
// "Disabled:Role #rrggbb" for the disabled group alone; '#' at the start of a line
// begins a comment.
QPalette ReadPalette(const QString& path, QPalette palette)
{
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const QStringList lines = ReadResource(path).split('\n');
    for (const QString& line : lines) {
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (fields.isEmpty() || fields[0].startsWith('#'))
            continue;
        QString role = fields[0];
        const bool disabledOnly = role.startsWith("Disabled:");
        if (disabledOnly)
            role.remove(0, int(sizeof "Disabled:" - 1));
        bool known = false;
        const int value = roles.keyToValue(role.toLatin1().constData(), &known);
        if (!known || fields.size() != 2 || !QColor::isValidColorName(fields[1]))
            qFatal("%s: bad line \"%s\"", qPrintable(path), qPrintable(line));
        const auto colorRole = static_cast<QPalette::ColorRole>(value);
        if (disabledOnly)
            palette.setColor(QPalette::Disabled, colorRole, QColor::fromString(fields[1]));
        else
            palette.setColor(colorRole, QColor::fromString(fields[1]));
    }
    return palette;
}

// Where the desktop asks for high contrast but gives no palette of its own:
// white on black, with a yellow link and focus, as high-contrast themes have it.
QPalette HighContrastPalette()
{
    QPalette palette(Qt::white, Qt::black);  // button text, button
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
        palette.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ToolTipText, QPalette::BrightText})
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, Qt::yellow);
    palette.setColor(QPalette::Mid, Qt::gray);
    palette.setColor(QPalette::PlaceholderText, Qt::gray);
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Qt::gray);
    return palette;
}

}  // namespace

TSkinData::TSkinData(QWidget* parent) : QWidget(parent)
{
    hide();
}

void TSkinData::setActive(bool active)
{
    active_ = active;
    ApplyOnce();
}

void TSkinData::setSkinStream(const QString& stream)
{
    stream_ = stream;
    ApplyOnce();
}

void TSkinData::ApplyOnce()
{
    // The form description sets the properties one by one: draw once both are in.
    if (applied_ || !active_ || stream_.isEmpty())
        return;
    applied_ = true;
    Apply();
    connect(&TDesktopSettings::Instance(), &TDesktopSettings::Changed, this, &TSkinData::Apply);
}

void TSkinData::Apply()
{
    // The palette as the desktop gives it, before any skin: its own where its
    // platform theme has one (KDE's colour scheme), the style's otherwise.
    static const QPalette desktop = QApplication::palette();
    static const bool desktopHasOwn = desktop != QApplication::style()->standardPalette();
    // High contrast: the skin's style sheet in the desktop's palette, each of
    // the skin's colours as the role that stands for it (contrast.qss).
    if (TDesktopSettings::Instance().HighContrast()) {
        QApplication::setPalette(desktopHasOwn ? desktop : HighContrastPalette());
        qApp->setStyleSheet(ReadResource(stream_ + "/contrast.qss"));
    } else {
        QApplication::setPalette(ReadPalette(stream_ + "/palette.txt", desktop));
        qApp->setStyleSheet(ReadResource(stream_ + "/skin.qss"));
    }
}

}  // namespace quolmar
