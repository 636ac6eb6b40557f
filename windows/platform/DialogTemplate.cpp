// SPDX-License-Identifier: MIT
#include "DialogTemplate.h"

#include <cstring>
#include <string>

#include "ControlWindows.h"
#include "Dpi.h"

namespace quolmar {

namespace {

// A dialog unit is a quarter of the dialog font's average character width
// across and an eighth of its height down: the form's font at 96 DPI, measured
// as the system measures it (the 52 Latin letters' mean width, rounded).
SIZE BaseUnits(const WindowSpec& window)
{
    SIZE units{6, 13};  // "MS Sans Serif" 8 pt, where nothing can be measured
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFormFont(window, DesignedDpi);
    if (screen && font) {
        const HGDIOBJ before = SelectObject(screen, font);
        TEXTMETRICW metrics{};
        SIZE letters{};
        constexpr wchar_t latin[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        if (GetTextMetricsW(screen, &metrics) && GetTextExtentPoint32W(screen, latin, 52, &letters) &&
            letters.cx > 0 && metrics.tmHeight > 0)
            units = {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
        SelectObject(screen, before);
    }
    if (font)
        DeleteObject(font);
    if (screen)
        ReleaseDC(nullptr, screen);
    return units;
}

class Words {
public:
    explicit Words(SIZE baseUnits) : baseUnits_(baseUnits) {}

    template <class T>
    void Add(T value)
    {
        const auto at = bytes_.size();
        bytes_.resize(at + sizeof value);
        std::memcpy(bytes_.data() + at, &value, sizeof value);
    }
    void Add(const std::wstring& text)
    {
        for (wchar_t c : text)
            Add<WORD>(static_cast<WORD>(c));
        Add<WORD>(0);
    }
    void AlignToDword() { bytes_.resize((bytes_.size() + 3) & ~std::size_t{3}); }
    void Box(int left, int top, int width, int height)
    {
        Add<short>(static_cast<short>(MulDiv(left, 4, baseUnits_.cx)));
        Add<short>(static_cast<short>(MulDiv(top, 8, baseUnits_.cy)));
        Add<short>(static_cast<short>(MulDiv(width, 4, baseUnits_.cx)));
        Add<short>(static_cast<short>(MulDiv(height, 8, baseUnits_.cy)));
    }
    std::vector<DWORD> Dwords()
    {
        AlignToDword();
        std::vector<DWORD> words(bytes_.size() / sizeof(DWORD));
        std::memcpy(words.data(), bytes_.data(), bytes_.size());
        return words;
    }

private:
    SIZE baseUnits_;
    std::vector<BYTE> bytes_;
};

}  // namespace

std::vector<DWORD> MakeDialogTemplate(const WindowSpec& window, DWORD style, DWORD exStyle,
                                      std::span<const ControlSpec* const> controls)
{
    Words t(BaseUnits(window));
    t.Add<WORD>(1);       // DLGTEMPLATEEX
    t.Add<WORD>(0xFFFF);  // its signature
    t.Add<DWORD>(0);      // no help
    t.Add<DWORD>(exStyle);
    t.Add<DWORD>(style | DS_SETFONT);
    t.Add<WORD>(static_cast<WORD>(controls.size()));
    t.Box(window.left, window.top, window.clientWidth, window.clientHeight);
    t.Add<WORD>(0);  // no menu
    t.Add<WORD>(0);  // the system's dialog class
    t.Add(std::wstring(window.caption));
    t.Add<WORD>(static_cast<WORD>(window.fontPointSize));
    t.Add<WORD>(FW_NORMAL);
    t.Add<BYTE>(FALSE);           // not italic
    t.Add<BYTE>(GB2312_CHARSET);  // a face with the hanzi where the form's has none
    t.Add(std::wstring(window.fontFace));
    for (const ControlSpec* control : controls) {
        const ControlWindow child = WindowFor(*control);
        t.AlignToDword();
        t.Add<DWORD>(0);  // no help
        t.Add<DWORD>(0);
        t.Add<DWORD>(child.style);
        t.Box(control->left, control->top, control->width, control->height);
        t.Add<DWORD>(static_cast<DWORD>(control->id));
        t.Add(std::wstring(child.windowClass));
        t.Add(child.text);
        t.Add<WORD>(0);  // no creation data
    }
    return t.Dwords();
}

}  // namespace quolmar
