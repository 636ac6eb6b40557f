// SPDX-License-Identifier: MIT
#pragma once
// The skin component: placed on the main form, it dresses every window of the
// program in an embedded skin (a Qt style sheet and its palette) once it is
// active; while the desktop asks for high contrast, in the desktop's colours.

#include <QFlags>
#include <QString>
#include <QWidget>

namespace quolmar {

// A QWidget only so that a form description can hold it and set its properties;
// it never shows itself. The settings are the form's: this program's skin is for
// every window and every kind of control, so only Active and SkinStream act.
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
    enum TSkinFormtype { sfMainform, sfOnlyThisForm, sfDialog };
    Q_ENUM(TSkinFormtype)

    enum TSkinControl {
        xcMainMenu = 1 << 0, xcPopupMenu = 1 << 1, xcToolbar = 1 << 2, xcControlbar = 1 << 3,
        xcCombo = 1 << 4, xcCheckBox = 1 << 5, xcRadioButton = 1 << 6, xcProgress = 1 << 7,
        xcScrollbar = 1 << 8, xcEdit = 1 << 9, xcButton = 1 << 10, xcBitBtn = 1 << 11,
        xcSpeedButton = 1 << 12, xcPanel = 1 << 13, xcGroupBox = 1 << 14, xcStatusBar = 1 << 15,
        xcTab = 1 << 16, xcSystemMenu = 1 << 17, xcFastReport = 1 << 18,
    };
    Q_DECLARE_FLAGS(TSkinControls, TSkinControl)
    Q_FLAG(TSkinControls)

    explicit TSkinData(QWidget* parent = nullptr);

    // Kept as the form sets them.
    TSkinFormtype SkinFormtype() const { return formtype_; }
    void setSkinFormtype(TSkinFormtype formtype) { formtype_ = formtype; }
    TSkinControls SkinControls() const { return controls_; }
    void setSkinControls(TSkinControls controls) { controls_ = controls; }
    int DisableTag() const { return disableTag_; }
    void setDisableTag(int tag) { disableTag_ = tag; }
    bool MenuUpdate() const { return menuUpdate_; }
    void setMenuUpdate(bool update) { menuUpdate_ = update; }
    QString SkinStore() const { return store_; }
    void setSkinStore(const QString& store) { store_ = store; }

    bool Active() const { return active_; }
    void setActive(bool active);
    // The resource folder holding the skin: skin.qss and palette.txt, and
    // contrast.qss for high contrast.
    QString SkinStream() const { return stream_; }
    void setSkinStream(const QString& stream);

private:
    void ApplyOnce();
    void Apply();

    bool active_ = false;
    TSkinFormtype formtype_ = sfMainform;
    TSkinControls controls_;
    int disableTag_ = 99;
    bool menuUpdate_ = true;
    QString store_;
    QString stream_;
    bool applied_ = false;
};

}  // namespace quolmar

Q_DECLARE_OPERATORS_FOR_FLAGS(quolmar::TSkinData::TSkinControls)
