// SPDX-License-Identifier: MIT
#include "SkinData.h"

#include <QApplication>
#include <QFile>
#include <QMetaEnum>
#include <QPalette>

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
    QApplication::setPalette(ReadPalette(stream_ + "/palette.txt", QApplication::palette()));
    qApp->setStyleSheet(ReadResource(stream_ + "/skin.qss"));
}

}  // namespace quolmar
