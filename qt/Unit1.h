// SPDX-License-Identifier: MIT
#pragma once
// The main window: two names in, what the two are to each other out.

#include <QMainWindow>
#include <QTimer>
#include <memory>

namespace Ui {
class TForm1;
}
class TForm2;
namespace quolmar {
class TLabelFocus;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About window that "关于(&a)" shows; start-up hands it over.
    void SetAboutForm(TForm2* aboutForm) { aboutForm_ = aboutForm; }

    // Ticks of the heart animation since the last special verdict, 0..60.
    int HeartTicks() const { return heartTicks_; }

public slots:
    void Button1Click();
    void Timer1Timer();
    void x1Click();
    void a1Click();

private:
    // The result line's tooltip and description: how its verdict came about.
    void SetWorking(const QString& working);

    std::unique_ptr<Ui::TForm1> ui;
    QTimer Timer1;
    int heartTicks_ = 0;
    TForm2* aboutForm_ = nullptr;
    quolmar::TLabelFocus* label3Focus_ = nullptr;  // owned by the label
};
