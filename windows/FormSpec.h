// SPDX-License-Identifier: MIT
#pragma once
// The shapes of the window tables that generators/gen_win32_forms.py writes from the
// shared form descriptions (Forms.h): places and sizes in pixels at 96 DPI.

#include <windows.h>

#include <span>

namespace quolmar {

enum class ControlKind { Label, Link, Picture, Edit, Button, Bevel };

// A colour of the skin, and the system's colour (GetSysColor) that stands for
// it under high contrast.
struct Colour {
    unsigned char red, green, blue;
    int systemColour;
};

struct WindowSpec {
    const wchar_t* name;
    const wchar_t* caption;
    int left, top;             // where the frame opens
    int clientWidth, clientHeight;
    const wchar_t* fontFace;    // for every control
    int fontPointSize;
};

struct ControlSpec {
    int id;
    ControlKind kind;
    int left, top, width, height;
    const wchar_t* text;
    bool visible;
    const wchar_t* accessibleName;
    const wchar_t* accessibleDescription;
    const wchar_t* picture;    // the icon a picture shows: "heart", "eye"
    int pictureSide;           // its art's pixels each side at 96 DPI; 0 for other controls
};

struct MenuCommandSpec {
    int id;
    const wchar_t* text;
};

struct MenuSpec {
    const wchar_t* text;
    std::span<const MenuCommandSpec* const> items;
};

}  // namespace quolmar
