#pragma once
// The skin component: placed on a form, it dresses the program's windows in an
// embedded skin (a Qt style sheet and its palette) while it is active.

#include <QFlags>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace quolmar {

// A QWidget only so that a form description can hold it and set its properties;
// it never shows itself.
class TSkinData : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive)
    Q_PROPERTY(TSkinFormtype SkinFormtype READ SkinFormtype WRITE setSkinFormtype)
    Q_PROPERTY(TSkinControls SkinControls READ SkinControls WRITE setSkinControls)
    Q_PROPERTY(int DisableTag READ DisableTag WRITE setDisableTag)
    Q_PROPERTY(bool MenuUpdate READ MenuUpdate WRITE setMenuUpdate)
    Q_PROPERTY(QString SkinStore READ SkinStore WRITE setSkinStore)
    Q_PROPERTY(QString SkinStream READ SkinStream WRITE setSkinStream)

public:
    enum TSkinFormtype {
        sfMainform,      // skin every window of the application
        sfOnlyThisForm,  // skin only the form the component sits on
        sfDialog,        // likewise, for a component placed on a dialog
    };
    Q_ENUM(TSkinFormtype)

    // The kinds of control the skin draws.
    enum TSkinControl {
        xcMainMenu = 1 << 0, xcPopupMenu = 1 << 1, xcToolbar = 1 << 2, xcControlbar = 1 << 3,
        xcCombo = 1 << 4, xcCheckBox = 1 << 5, xcRadioButton = 1 << 6, xcProgress = 1 << 7,
        xcScrollbar = 1 << 8, xcEdit = 1 << 9, xcButton = 1 << 10, xcBitBtn = 1 << 11,
        xcSpeedButton = 1 << 12, xcPanel = 1 << 13, xcGroupBox = 1 << 14, xcStatusBar = 1 << 15,
        xcTab = 1 << 16, xcSystemMenu = 1 << 17, xcFastReport = 1 << 18,
    };
    Q_DECLARE_FLAGS(TSkinControls, TSkinControl)
    Q_FLAG(TSkinControls)

    // The dynamic property a control carries its tag in, and the one the skin
    // marks the widgets it draws with: style sheet rules select [skin="..."].
    static constexpr char TagProperty[] = "Tag";
    static constexpr char SkinProperty[] = "skin";

    explicit TSkinData(QWidget* parent = nullptr);
    ~TSkinData() override;

    bool Active() const { return active_; }
    void setActive(bool active);
    TSkinFormtype SkinFormtype() const { return formtype_; }
    void setSkinFormtype(TSkinFormtype formtype);
    TSkinControls SkinControls() const { return controls_; }
    void setSkinControls(TSkinControls controls);
    // A control whose tag modulo 100 equals this keeps the plain look.
    int DisableTag() const { return disableTag_; }
    void setDisableTag(int tag);
    // Whether menus follow changes made to them while skinned; Qt menus always do.
    bool MenuUpdate() const { return menuUpdate_; }
    void setMenuUpdate(bool update) { menuUpdate_ = update; }
    // The name the skin is stored under, "(Good)".
    QString SkinStore() const { return store_; }
    void setSkinStore(const QString& store);
    // The resource folder holding the skin: skin.qss and palette.txt.
    QString SkinStream() const { return stream_; }
    void setSkinStream(const QString& stream);

    // Whether the skin draws this widget, now that it is applied.
    bool Skins(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void Apply();
    void Remove();
    void Mark(QWidget* widget) const;
    bool DisabledByTag(const QWidget* widget) const;

    bool active_ = false;
    TSkinFormtype formtype_ = sfMainform;
    TSkinControls controls_;
    int disableTag_ = 99;
    bool menuUpdate_ = true;
    QString store_;
    QString stream_;
    bool applied_ = false;
    QString appliedStore_;
    TSkinFormtype appliedFormtype_ = sfMainform;
    QPalette plainPalette_;
};

}  // namespace quolmar

Q_DECLARE_OPERATORS_FOR_FLAGS(quolmar::TSkinData::TSkinControls)
