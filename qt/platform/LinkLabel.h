// SPDX-License-Identifier: MIT
#pragma once
// A label that is a link: clicked with the mouse, or reached with Tab and
// pressed with Enter or Space; a screen reader meets it as a link it can press.

#include <QLabel>

namespace quolmar {

class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quolmar
