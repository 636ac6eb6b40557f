// SPDX-License-Identifier: MIT
#include "DialogTemplate.h"

#include <cstring>
#include <string>

#include "ControlWindows.h"

namespace quolmar {

namespace {

// Dialog units of "MS Sans Serif" 8 pt at 96 DPI: a quarter of its average
// character width (6 pixels) across, an eighth of its height (13) down.
constexpr int BaseUnitX = 6, BaseUnitY = 13;

class Words {
public:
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
        Add<short>(static_cast<short>(MulDiv(left, 4, BaseUnitX)));
        Add<short>(static_cast<short>(MulDiv(top, 8, BaseUnitY)));
        Add<short>(static_cast<short>(MulDiv(width, 4, BaseUnitX)));
        Add<short>(static_cast<short>(MulDiv(height, 8, BaseUnitY)));
    }
    std::vector<DWORD> Dwords()
    {
        AlignToDword();
        std::vector<DWORD> words(bytes_.size() / sizeof(DWORD));
        std::memcpy(words.data(), bytes_.data(), bytes_.size());
        return words;
    }

private:
    std::vector<BYTE> bytes_;
};

}  // namespace

std::vector<DWORD> MakeDialogTemplate(const WindowSpec& window, DWORD style, DWORD exStyle,
                                      std::span<const ControlSpec* const> controls)
{
    Words t;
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
