// SPDX-License-Identifier: MIT
#pragma once
// The About window: the program's name and version, and a link to its maker.

#include <QDialog>
#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

public slots:
    void Label3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString Texts() const;  // what a screen reader reads as the window opens

    std::unique_ptr<Ui::TForm2> ui;
};
