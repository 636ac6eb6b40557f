#include "SkinData.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMetaEnum>
#include <QPushButton>

namespace quolmar {

namespace {

// The kind of control each widget class is, for SkinControls; widgets of no kind
// (windows, labels, plain containers) are always drawn by the skin.
struct ControlKind {
    const char* className;
    TSkinData::TSkinControl kind;
};
constexpr ControlKind ControlKinds[] = {
    {"QMenuBar", TSkinData::xcMainMenu},     {"QMenu", TSkinData::xcPopupMenu},
    {"QToolBar", TSkinData::xcToolbar},      {"QComboBox", TSkinData::xcCombo},
    {"QCheckBox", TSkinData::xcCheckBox},    {"QRadioButton", TSkinData::xcRadioButton},
    {"QProgressBar", TSkinData::xcProgress}, {"QScrollBar", TSkinData::xcScrollbar},
    {"QLineEdit", TSkinData::xcEdit},        {"QAbstractSpinBox", TSkinData::xcEdit},
    {"QTextEdit", TSkinData::xcEdit},        {"QPlainTextEdit", TSkinData::xcEdit},
    {"QToolButton", TSkinData::xcSpeedButton}, {"QGroupBox", TSkinData::xcGroupBox},
    {"QStatusBar", TSkinData::xcStatusBar},  {"QTabBar", TSkinData::xcTab},
    {"QTabWidget", TSkinData::xcTab},
};

// The application's palette before any skin touched it. Kept once per process:
// a skin component that goes away with its window leaves its skin applied, and
// the next one must not take that for the plain look.
const QPalette& PlainApplicationPalette()
{
    static const QPalette plain = QApplication::palette();
    return plain;
}

TSkinData::TSkinControl KindOf(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->icon().isNull() ? TSkinData::xcButton : TSkinData::xcBitBtn;
    for (const auto& entry : ControlKinds)
        if (widget->inherits(entry.className))
            return entry.kind;
    return TSkinData::TSkinControl{};
}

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
    setObjectName("TSkinData");
    hide();
    qApp->installEventFilter(this);
}

TSkinData::~TSkinData() = default;

void TSkinData::setActive(bool active)
{
    active_ = active;
    Refresh();
}

void TSkinData::setSkinFormtype(TSkinFormtype formtype)
{
    formtype_ = formtype;
    Refresh();
}

void TSkinData::setSkinControls(TSkinControls controls)
{
    controls_ = controls;
    Refresh();
}

void TSkinData::setDisableTag(int tag)
{
    disableTag_ = tag;
    Refresh();
}

void TSkinData::setSkinStore(const QString& store)
{
    store_ = store;
    Refresh();
}

void TSkinData::setSkinStream(const QString& stream)
{
    stream_ = stream;
    Refresh();
}

bool TSkinData::Skins(const QWidget* widget) const
{
    if (!applied_ || widget == this)
        return false;
    if (formtype_ != sfMainform && widget->window() != window())
        return false;
    if (DisabledByTag(widget))
        return false;
    const TSkinControl kind = KindOf(widget);
    return kind == TSkinControl{} || controls_.testFlag(kind);
}

bool TSkinData::DisabledByTag(const QWidget* widget) const
{
    return widget->property(TagProperty).toInt() % 100 == disableTag_;
}

void TSkinData::Refresh()
{
    // The form description sets the properties one by one: draw with the whole
    // set once the skin can be drawn, and again if it changes later.
    if (applied_)
        Remove();
    if (active_ && !stream_.isEmpty() && !store_.isEmpty())
        Apply();
}

void TSkinData::Apply()
{
    plainPalette_ = formtype_ == sfMainform ? PlainApplicationPalette() : window()->palette();
    const QPalette palette = ReadPalette(stream_ + "/palette.txt", plainPalette_);
    const QString styleSheet = ReadResource(stream_ + "/skin.qss");
    applied_ = true;
    appliedStore_ = store_;
    appliedFormtype_ = formtype_;

    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        Mark(widget);
    if (formtype_ == sfMainform) {
        QApplication::setPalette(palette);
        qApp->setStyleSheet(styleSheet);
    } else {
        window()->setPalette(palette);
        window()->setStyleSheet(styleSheet);
    }
}

void TSkinData::Remove()
{
    // Undo what was applied, whatever the properties say now.
    if (appliedFormtype_ == sfMainform) {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(plainPalette_);
    } else {
        window()->setStyleSheet(QString());
        window()->setPalette(plainPalette_);
    }
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        if (widget->property(SkinProperty).toString() == appliedStore_)
            widget->setProperty(SkinProperty, QVariant());
    applied_ = false;
}

void TSkinData::Mark(QWidget* widget) const
{
    if (Skins(widget))
        widget->setProperty(SkinProperty, store_);
    else if (widget != this && DisabledByTag(widget))
        widget->setPalette(plainPalette_);
}

bool TSkinData::eventFilter(QObject* watched, QEvent* event)
{
    // Polish comes before the style draws a widget for the first time: mark new
    // widgets (menus, message boxes, later windows) in time for the style sheet.
    if (applied_ && event->type() == QEvent::Polish && watched->isWidgetType())
        Mark(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

}  // namespace quolmar
