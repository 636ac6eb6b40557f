// SPDX-License-Identifier: MIT
#pragma once
// What a user with low vision meets in a window, measured from its pixels:
// WCAG's contrast of two colours, a text against what is behind its glyphs,
// and how much of a place changes as a control takes the focus.
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>

inline double Luminance(QColor colour)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

inline double Contrast(QColor one, QColor other)
{
    const double a = Luminance(one), b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The window's pixels where `widget` is, `margin` pixels round it too.
inline QImage WindowShot(QWidget* widget, int margin = 0)
{
    QWidget* window = widget->window();
    const QRect box(widget->mapTo(window, QPoint()), widget->size());
    return window->grab(box.adjusted(-margin, -margin, margin, margin)).toImage();
}

// A text against what is behind its glyphs: the pixel that differs most
// between a shot of the window with the text and one without.
inline double TextContrast(QWidget* widget, const std::function<void(const QString&)>& setText, const QString& text)
{
    const QImage with = WindowShot(widget);
    setText(QString());
    const QImage without = WindowShot(widget);
    setText(text);
    double best = 1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            best = std::max(best, Contrast(with.pixelColor(x, y), without.pixelColor(x, y)));
    return best;
}

// The pixels that change by at least `ratio` between two shots of one place.
inline int ChangedPixels(const QImage& one, const QImage& other, double ratio = 3)
{
    int changed = 0;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y)
        for (int x = 0; x < std::min(one.width(), other.width()); ++x)
            changed += Contrast(one.pixelColor(x, y), other.pixelColor(x, y)) >= ratio;
    return changed;
}
