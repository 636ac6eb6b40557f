// SPDX-License-Identifier: MIT
#include "WindowReading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "UserInput.h"

namespace driver {

// Reads another program's windows through handles, window messages and copies of the screen, so
// nothing here needs code inside that program. FindWindowOf gives the handle that the other
// readers start from, and it compares classes through ClassOf. Pixels come from the screen, so
// whatever covers a window is copied too. ReadScreen's result feeds ChangedPixels, which judges
// each pair of pixels by Contrast.
std::wstring Text(HWND window)
{
    wchar_t buffer[512] = L"";
    // A message, because GetWindowTextW does not fetch a control's text from another process. The
    // wait ends after 5 seconds if the window does not answer, and the buffer, empty from the
    // start, then gives an empty string. Longer texts are cut at 511 characters.
    SendMessageTimeoutW(window, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer), SMTO_BLOCK, 5000,
                        nullptr);
    return buffer;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = L"";
    GetClassNameW(window, name, std::size(name));
    return name;
}

HWND FindWindowOf(DWORD process, const wchar_t* windowClass, HWND owner)
{
    struct Search {
        DWORD process;
        const wchar_t* windowClass;
        HWND owner;
        HWND found;
    } search{process, windowClass, owner, nullptr};
    // EnumWindows returns only when the enumeration is over, so the callback can safely hold a
    // pointer to the local `search`. Returning FALSE stops at the first match; with none, `found`
    // stays null.
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(parameter);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == s.process && IsWindowVisible(window) && ClassOf(window) == s.windowClass &&
                (!s.owner || GetWindow(window, GW_OWNER) == s.owner)) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Focus(HWND window)
{
    // GetFocus would see only the calling thread's own queue, so the window's thread is asked
    // instead. The call fails unless cbSize is set, and the zeroed structure then yields null.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

RECT ClientBox(HWND control)
{
    RECT box;
    GetWindowRect(control, &box);
    // The RECT is passed as two POINTs, its top left and bottom right corners, converted from
    // screen to the parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

void Screenshot(HWND window, const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(500);  // painted by the program's own thread, in its own time
    RECT box;
    GetWindowRect(window, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
    SelectObject(dc, old);
    // Each row of a 24-bit bitmap is padded to a multiple of 4 bytes: at width 5, 15 bytes become
    // (15 + 3) & ~3 = 16. The positive height above stores rows bottom up, the order the file's
    // header declares as well.
    const DWORD size = static_cast<DWORD>(((width * 3 + 3) & ~3) * height);
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    if (FILE* out = _wfopen((folder + L"\\" + name + L".bmp").c_str(), L"wb")) {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
        std::fwrite(bits, size, 1, out);
        std::fclose(out);
    }
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

ScreenPixels ReadScreen(RECT box)
{
    const int width = box.right - box.left, height = box.bottom - box.top;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // At 32 bits a pixel the rows have no padding, so one index up to width * height walks them
    // all, in the order ScreenPixels::At counts on.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};  // top down
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
    SelectObject(dc, old);
    ScreenPixels read{box, {}};
    const auto* quads = static_cast<const RGBQUAD*>(bits);
    for (int i = 0; i < width * height; ++i)
        read.pixels.push_back(RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue));
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return read;
}

RECT ScreenBox(HWND control, int margin)
{
    RECT box;
    GetWindowRect(control, &box);
    InflateRect(&box, margin, margin);
    return box;
}

double Contrast(COLORREF one, COLORREF other)
{
    auto luminance = [](COLORREF c) {
        auto linear = [](int v) {
            const double f = v / 255.0;
            return f <= 0.04045 ? f / 12.92 : std::pow((f + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(GetRValue(c)) + 0.7152 * linear(GetGValue(c)) + 0.0722 * linear(GetBValue(c));
    };
    const double a = luminance(one), b = luminance(other);
    // The lighter colour goes on top, so the order of arguments does not matter. Equal colours
    // give 1, and black with white gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int ChangedPixels(const ScreenPixels& one, const ScreenPixels& other, double ratio)
{
    int changed = 0;
    // Pixels are paired by index alone, so both reads need boxes of the same width to compare the
    // same places; extra pixels in the longer read are ignored.
    for (std::size_t i = 0; i < one.pixels.size() && i < other.pixels.size(); ++i)
        changed += Contrast(one.pixels[i], other.pixels[i]) >= ratio;
    return changed;
}

}  // namespace driver
