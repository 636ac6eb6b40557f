#pragma once
// The About window: the program's name and version, and a link to its maker.

#include <QDialog>
#include <memory>

namespace Ui {
class TForm2;
}

// The maker's home page: the link opens this address, never the label's text.
inline constexpr char HomePageAddress[] = "https://kelvarun.example";

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

public slots:
    void Label3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};
