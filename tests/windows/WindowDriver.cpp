// SPDX-License-Identifier: MIT
// Drives the real quolmar.exe from outside, as an automation tool or a user
// would: window messages to read it, keyboard and mouse input to work it.
//   window_driver PROGRAM.exe OPENED-FILE DPI RESULTS-FILE [SCREENSHOT-FOLDER]
// OPENED-FILE is where the stand-in browser writes the address it was asked to
// open. Writes one line per check and a summary to RESULTS-FILE (Wine 10 hands
// a program under its desktop neither the caller's output nor its exit status);
// fails if any check failed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "AccessibleNames.h"
#include "Forms.h"
#include "Press.h"
#include "ProgramInfo.h"

using namespace quolmar;
using driver::ReadMsaa;
using driver::ReadUia;

namespace {

int failures = 0, successes = 0;

void ok(bool condition, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::printf(condition ? "ok: " : "FAIL: ");
    std::vprintf(format, arguments);
    std::printf("\n");
    std::fflush(stdout);
    va_end(arguments);
    (condition ? successes : failures) += 1;
}

std::string Utf8(const std::wstring& text)
{
    std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}
#define U(text) Utf8(text).c_str()

// Pumps this thread's messages (the accessibility events come as messages) while waiting.
void Pump(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(10);
    } while (GetTickCount64() < end);
}

bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds = 10000)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (!condition()) {
        if (GetTickCount64() > end)
            return false;
        Pump(15);
    }
    return true;
}

std::wstring Text(HWND window)
{
    wchar_t buffer[512] = L"";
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

DWORD program = 0;  // the process driven

// The program's visible top-level window of a class, owned by `owner` if given.
HWND FindWindowOf(const wchar_t* windowClass, HWND owner = nullptr)
{
    struct Search {
        const wchar_t* windowClass;
        HWND owner;
        HWND found;
    } search{windowClass, owner, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(parameter);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == program && IsWindowVisible(window) && ClassOf(window) == s.windowClass &&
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
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Pump(60);
}

INPUT Key(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void PressKey(WORD key) { Send({Key(key, false), Key(key, true)}); }
void PressAlt(WORD key) { Send({Key(VK_MENU, false), Key(key, false), Key(key, true), Key(VK_MENU, true)}); }

// Characters as a keyboard or an input method delivers them, Chinese included.
void Type(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t c : text)
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    Send(inputs);
}

// A menu command by its access keys, as a user types them. A menu takes the
// keyboard a moment after it opens: where the second key came too early, the
// menu is closed and the keys typed again.
bool ChooseFromMenu(HWND window, WORD menu, WORD item, const std::function<bool()>& done)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        SetForegroundWindow(window);
        PressAlt(menu);
        Pump(150);
        PressKey(item);
        if (WaitFor(done, 4000))
            return true;
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
    }
    return false;
}

POINT CentreOf(HWND window)
{
    RECT box;
    GetWindowRect(window, &box);
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// Wine moves the pointer of the X display too, and hears of each such move back
// a little later: a pointer moved twice in quick succession can be set back to
// its first place. So a move counts once the pointer stays where it was sent.
void MoveMouse(POINT at)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        Send({input});
        int steady = 0;
        POINT cursor{};
        for (int look = 0; look < 20 && steady < 5 && GetCursorPos(&cursor) && cursor.x == at.x && cursor.y == at.y;
             ++look) {
            ++steady;
            Pump(20);
        }
        if (steady >= 5)
            return;
    }
}

// At the window's centre, or at a point given in screen pixels.
void Click(HWND window, POINT at = {-1, -1})
{
    SetForegroundWindow(GetAncestor(window, GA_ROOT));
    MoveMouse(at.x < 0 ? CentreOf(window) : at);
    INPUT down{}, up{};
    down.type = up.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send({down});
    Send({up});
}

// A control's box in its window's client area.
RECT ClientBox(HWND control)
{
    RECT box;
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

int Scaled(int designed, UINT dpi) { return MulDiv(designed, static_cast<int>(dpi), 96); }

// Where a frame of this size opens: at its designed place, scaled, unless that
// would put part of it off the screen's work area.
POINT ExpectedPlace(int left, int top, RECT frame, UINT dpi)
{
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {std::max(work.left, std::min<LONG>(Scaled(left, dpi), work.right - (frame.right - frame.left))),
            std::max(work.top, std::min<LONG>(Scaled(top, dpi), work.bottom - (frame.bottom - frame.top)))};
}

bool Same(RECT a, RECT b) { return EqualRect(&a, &b); }

// The window as the screen shows it, as a BMP file.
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

std::string ReadFile(const std::wstring& path)
{
    std::string content;
    if (FILE* in = _wfopen(path.c_str(), L"rb")) {
        char buffer[256];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            content.append(buffer, n);
        std::fclose(in);
    }
    return content;
}

// The program file as Explorer and the installer see it: its icon, MAINICON,
// at the sizes Windows asks for, and its version resource.
void CheckProgramFile(const wchar_t* path)
{
    HMODULE module = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    std::vector<int> sizes;
    if (HRSRC found = module ? FindResourceW(module, L"MAINICON", RT_GROUP_ICON) : nullptr) {
        const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
        const int count = directory[4] | directory[5] << 8;
        for (int i = 0; i < count; ++i) {
            const int side = directory[6 + 14 * i];
            sizes.push_back(side ? side : 256);
        }
    }
    std::string listed;
    for (int side : sizes)
        listed += std::to_string(side) + " ";
    const auto has = [&](int side) { return std::find(sizes.begin(), sizes.end(), side) != sizes.end(); };
    ok(has(16) && has(32) && has(48) && has(256), "MAINICON holds %s", listed.c_str());
    if (module)
        FreeLibrary(module);

    DWORD ignored = 0;
    std::vector<BYTE> info(GetFileVersionInfoSizeW(path, &ignored));
    std::wstring product, version;
    VS_FIXEDFILEINFO* fixed = nullptr;
    if (!info.empty() && GetFileVersionInfoW(path, 0, static_cast<DWORD>(info.size()), info.data())) {
        wchar_t* value = nullptr;
        UINT length = 0;
        if (VerQueryValueW(info.data(), L"\\StringFileInfo\\080404B0\\ProductName", reinterpret_cast<void**>(&value), &length))
            product = value;
        if (VerQueryValueW(info.data(), L"\\StringFileInfo\\080404B0\\ProductVersion", reinterpret_cast<void**>(&value), &length))
            version = value;
        VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length);
    }
    const std::wstring expected(ProgramVersion, ProgramVersion + sizeof ProgramVersion - 1);
    ok(product == L"Quolmar器" && version == expected && fixed &&
           HIWORD(fixed->dwProductVersionMS) == std::stoul(expected) && fixed->dwProductVersionLS == 0,
       "the version resource: %s %s", U(product), U(version));
}

// The live region's events, each with the result line's name as a screen
// reader reads it when the event comes.
std::vector<std::wstring> liveRegionNames;
HWND resultLine = nullptr;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (window && window == resultLine)
        liveRegionNames.push_back(driver::ReadEvent(window, object, child).name);
}

// The Wine the driver runs under, as a number: 8 for "8.0", 10 for "10.0".
int WineMajor()
{
    using Version = const char*();
    auto* version = reinterpret_cast<Version*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
    return version ? std::atoi(version()) : 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 5 || !_wfreopen(argv[4], L"w", stdout)) {
        std::fprintf(stderr, "usage: window_driver PROGRAM.exe OPENED-FILE DPI RESULTS-FILE [SCREENSHOT-FOLDER]\n");
        return 2;
    }
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);  // pixels as they are
    const std::wstring opened = argv[2];
    const UINT dpi = static_cast<UINT>(_wtoi(argv[3]));
    const std::wstring shots = argc > 5 ? argv[5] : L"";
    const std::wstring suffix = L"-" + std::to_wstring(dpi);
    DeleteFileW(opened.c_str());

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        ok(false, "the program starts (error %lu)", GetLastError());
        return 1;
    }
    program = started.dwProcessId;
    CheckProgramFile(argv[1]);
    WaitForInputIdle(started.hProcess, 10000);

    // The main window as it opens.
    HWND form1 = nullptr;
    ok(WaitFor([&] { return (form1 = FindWindowOf(Form1::Window.name)) != nullptr; }), "the main window opens");
    if (!form1)
        return 1;
    ok(GetDpiForWindow(form1) == dpi, "the program sees the screen's DPI: %u (%u)", GetDpiForWindow(form1), dpi);
    ok(Text(form1) == Form1::Window.caption, "the main window's title: %s", U(Text(form1)));
    const LONG style = GetWindowLongW(form1, GWL_STYLE);
    ok((style & (WS_SYSMENU | WS_MINIMIZEBOX)) == (WS_SYSMENU | WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX) &&
           !(style & WS_THICKFRAME),
       "a fixed border, the system menu and minimize, no maximize (style %08lx)", style);
    RECT client, frame;
    GetClientRect(form1, &client);
    GetWindowRect(form1, &frame);
    ok(client.right == Scaled(252, dpi) && client.bottom == Scaled(176, dpi), "client area %ldx%ld, designed 252x176",
       client.right, client.bottom);
    const POINT place = ExpectedPlace(384, 195, frame, dpi);
    ok(frame.left == place.x && frame.top == place.y, "the frame at (%ld, %ld), designed (384, 195)", frame.left,
       frame.top);
    ok(GetMenu(form1) != nullptr, "a menu bar");

    struct Expected {
        const ControlSpec& control;
        const wchar_t* windowClass;
        const wchar_t* text;
        bool visible;
    };
    for (const Expected& e : {Expected{Form1::Label1, L"Static", L"你的姓名:", true},
                              Expected{Form1::Label2, L"Static", L"别人的姓名:", true},
                              Expected{Form1::Label3, L"Static", L"想知道你们之间的关系吗?", true},
                              Expected{Form1::Image1, L"Static", L"", false},
                              Expected{Form1::Button1, L"Button", L"Quolmar", true}}) {
        HWND control = GetDlgItem(form1, e.control.id);
        const RECT designed{Scaled(e.control.left, dpi), Scaled(e.control.top, dpi),
                            Scaled(e.control.left + e.control.width, dpi), Scaled(e.control.top + e.control.height, dpi)};
        const RECT box = ClientBox(control);
        ok(control && ClassOf(control) == e.windowClass && Text(control) == e.text &&
               !!IsWindowVisible(control) == e.visible && (e.control.kind == ControlKind::Picture || Same(box, designed)),
           "%s: a %s, \"%s\", %s, at (%ld, %ld) %ldx%ld", U(std::to_wstring(e.control.id)), U(ClassOf(control)),
           U(Text(control)), IsWindowVisible(control) ? "shown" : "hidden", box.left, box.top, box.right - box.left,
           box.bottom - box.top);
    }
    HWND edit1 = GetDlgItem(form1, Form1::Edit1.id), edit2 = GetDlgItem(form1, Form1::Edit2.id);
    HWND button1 = GetDlgItem(form1, Form1::Button1.id), label3 = GetDlgItem(form1, Form1::Label3.id);
    HWND image1 = GetDlgItem(form1, Form1::Image1.id);
    ok(ClassOf(edit1) == L"Edit" && ClassOf(edit2) == L"Edit", "the name fields are edit controls");
    Screenshot(form1, shots, L"main" + suffix);

    // What a screen reader names each control by, with no annotation read: the
    // label just before a field in the window order names it.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const bool uia = WineMajor() >= 10;  // Wine 8's UI Automation answers E_FAIL for another process's names
    struct Named {
        HWND control;
        const wchar_t* name;
        long role;  // 0: whatever Wine says (its oleacc gives a button only the generic client role)
    };
    for (const Named& n : {Named{edit1, L"你的姓名:", ROLE_SYSTEM_TEXT}, Named{edit2, L"别人的姓名:", ROLE_SYSTEM_TEXT},
                           Named{button1, L"Quolmar", 0}}) {
        const driver::Accessible msaa = ReadMsaa(n.control);
        ok(msaa.found && msaa.name == n.name && (!n.role || msaa.role == n.role), "MSAA: \"%s\", role %ld (%s)",
           U(msaa.name), msaa.role, U(n.name));
        if (uia) {
            const driver::Automated automated = ReadUia(n.control);
            ok(automated.found && automated.name == n.name, "UI Automation: \"%s\" (%s; %08lx)", U(automated.name),
               U(n.name), static_cast<unsigned long>(automated.result));
        }
    }

    // The screen reader's cue for a new verdict.
    resultLine = label3;
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                         OnWinEvent, program, 0, WINEVENT_OUTOFCONTEXT);

    // The skinned button lights up under the pointer, as on Linux.
    auto buttonColour = [&] {
        RECT box;
        GetWindowRect(button1, &box);
        HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, box.left + (box.bottom - box.top) / 2, (box.top + box.bottom) / 2);
        ReleaseDC(nullptr, screen);
        return colour;
    };
    MoveMouse({0, 0});
    Pump(300);
    const COLORREF resting = buttonColour();
    MoveMouse(CentreOf(button1));
    const bool lit = WaitFor([&] { return buttonColour() != resting; }, 3000);
    ok(lit, "the button lights up under the pointer (%06lx, resting %06lx)", buttonColour(), resting);
    MoveMouse({0, 0});
    const bool dimmed = WaitFor([&] { return buttonColour() == resting; }, 3000);
    ok(dimmed, "and dims again as it leaves");

    // Tab order: Edit1, Edit2, Button1, and round again.
    ok(WaitFor([&] { return Focus(form1) == edit1; }), "the first name field has the focus as the window opens");
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(form1) == edit2; }), "Tab: the second name field");
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(form1) == button1; }), "Tab: the button");
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(form1) == edit1; }), "Tab: the first name field again");

    // Closing a modal window gives the main window back at once, as the user
    // left it: taking input, active, the focus where it was.
    auto FocusCameBack = [&](HWND focus, const char* when) {
        const bool back = WaitFor(
            [&] { return IsWindowEnabled(form1) && GetForegroundWindow() == form1 && Focus(form1) == focus; }, 500);
        ok(back, "%s: the main window is enabled (%d), in front (%d), the focus where it was (%d)", when,
           !!IsWindowEnabled(form1), GetForegroundWindow() == form1, Focus(form1) == focus);
    };

    // Empty names: the message, once for each click, the result line emptied.
    auto answerMessage = [&](const char* when) {
        liveRegionNames.clear();
        HWND box = nullptr;
        ok(WaitFor([&] { return (box = FindWindowOf(L"#32770", form1)) != nullptr; }), "%s: the message box opens", when);
        if (!box)
            return;
        std::wstring texts;
        int buttons = 0;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (ClassOf(child) == L"Button")
                ++buttons;
            else if (ClassOf(child) == L"Static")
                texts += Text(child);
        }
        RECT boxFrame;
        GetWindowRect(box, &boxFrame);
        const int dx = (boxFrame.left + boxFrame.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2;
        const int dy = (boxFrame.top + boxFrame.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2;
        ok(Text(box) == L"Quolmar器" && texts == L"请输入姓名！" && buttons == 1,
           "%s: \"%s\", captioned \"%s\", %d button", when, U(texts), U(Text(box)), buttons);
        ok(std::abs(dx) <= 1 && std::abs(dy) <= 1, "%s: centred on the screen, off by (%d, %d)", when, dx, dy);
        ok(!IsWindowEnabled(form1), "%s: the main window waits for the answer", when);
        Screenshot(box, shots, L"message" + suffix);
        SetForegroundWindow(box);
        PressKey(VK_RETURN);
        ok(WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }), "%s: Return answers it", when);
        ok(WaitFor([&] { return Text(label3).empty() && !IsWindowVisible(image1); }),
           "%s: the result line is empty, the heart hidden", when);
        FocusCameBack(button1, when);
        ok(liveRegionNames.empty(), "%s: no live region event (%zu)", when, liveRegionNames.size());
    };
    Click(button1);
    answerMessage("both names empty");
    Click(edit1);
    Type(L"张三");
    Click(button1);
    answerMessage("the second name empty");

    // Verdicts, as the Linux program gives them for the same names, and the
    // working that the engine gives them, as the tooltip shows it when the
    // pointer rests on the result line. (The line's description goes through
    // property services, which Wine 8 and 10 only stub: no client reads it.)
    struct Row {
        const wchar_t* name1;
        const wchar_t* name2;
        const wchar_t* verdict;
        bool working;  // checked for this row
    };
    const Row rows[] = {
        {L"张三", L"李四", L"水火不相容 ", true},
        {L"Tom", L"张三", L"男女关系不正常", false},
        {L"王小明", L"Tom", L"适合你的", false},
        {L" ", L"  ", L"亲密无间", false},
        {L"a张", L"%2 <b>", L"永远和你在一起", true},
        {L"😀", L"张三", L"情投意合", true},
    };
    for (const Row& row : rows) {
        liveRegionNames.clear();
        SetWindowTextW(edit1, L"");
        SetWindowTextW(edit2, L"");
        Click(edit1);
        Type(row.name1);
        Click(edit2);
        Type(row.name2);
        Click(button1);
        const bool shown = WaitFor([&] { return Text(label3) == row.verdict; });
        ok(shown, "%s + %s: \"%s\"", U(row.name1), U(row.name2), U(Text(label3)));
        WaitFor([&] { return !liveRegionNames.empty(); }, 2000);
        Pump(200);  // and no second one
        ok(liveRegionNames.size() == 1 && liveRegionNames[0] == row.verdict,
           "%s + %s: one live region event, the line read as \"%s\" (%zu events)", U(row.name1), U(row.name2),
           U(liveRegionNames.empty() ? L"" : liveRegionNames[0]), liveRegionNames.size());
        if (row.working) {
            const std::u16string engine = quolmar::PressButton(reinterpret_cast<const char16_t*>(row.name1),
                                                               reinterpret_cast<const char16_t*>(row.name2))
                                              .working;
            const std::wstring working(engine.begin(), engine.end());
            std::wstring lines;  // as a tooltip breaks its lines
            for (wchar_t c : working)
                lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
            MoveMouse({CentreOf(label3).x, CentreOf(label3).y});
            HWND tip = nullptr;
            const bool tipShown =
                WaitFor([&] { return (tip = FindWindowOf(L"tooltips_class32")) != nullptr && !Text(tip).empty(); });
            const std::wstring tipText = tip ? Text(tip) : L"";
            ok(tipShown && tipText == lines, "%s + %s: the tooltip \"%s\"", U(row.name1), U(row.name2), U(tipText));
            if (tipShown) {
                RECT tipBox, screen;
                GetWindowRect(tip, &tipBox);
                SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
                // Three lines of text at the least: a line is 13 pixels at 96 DPI.
                ok(tipBox.left >= screen.left && tipBox.right <= screen.right && tipBox.top >= screen.top &&
                       tipBox.bottom <= screen.bottom && tipBox.bottom - tipBox.top >= MulDiv(3 * 13, dpi, 96),
                   "%s + %s: the tooltip (%ld, %ld)-(%ld, %ld) on its lines, within the screen", U(row.name1),
                   U(row.name2), tipBox.left, tipBox.top, tipBox.right, tipBox.bottom);
            }
            if (tipShown && row.verdict == rows[0].verdict)
                Screenshot(tip, shots, L"tooltip" + suffix);
            MoveMouse({0, 0});
        }
    }

    // Return in a name field does not calculate; on the button it does.
    SetWindowTextW(edit1, L"");
    Click(edit1);
    Type(L"李四");
    PressKey(VK_RETURN);
    Type(L"x");  // after the Return, in the same queue
    const bool typed = WaitFor([&] { return Text(edit1) == L"李四x"; });
    ok(typed && Text(label3) == L"情投意合", "Return in a name field changes nothing: \"%s\"", U(Text(label3)));
    SetWindowTextW(edit1, L"李四");
    Click(edit2);
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(form1) == button1; }), "Tab to the button");
    PressKey(VK_RETURN);
    const bool calculated = WaitFor([&] { return Text(label3) == L"水火不相容 "; });
    ok(calculated, "Return on the button calculates: \"%s\"", U(Text(label3)));
    SetWindowTextW(edit2, L"李四");
    PressKey(VK_SPACE);
    const bool spaced = WaitFor([&] { return Text(label3) == L"亲密无间"; });
    ok(spaced, "Space on the button too: \"%s\"", U(Text(label3)));

    // The built-in pair: the message and the heart, which creeps left a pixel a
    // tick and after 61 ticks has jumped back to one pixel left of its start.
    SetWindowTextW(edit1, L"Tarvel");
    SetWindowTextW(edit2, L"Mirenna");
    Click(button1);
    const bool special = WaitFor([&] { return Text(label3) == L"甜蜜，相伴一生!" && IsWindowVisible(image1); });
    ok(special, "Tarvel + Mirenna: \"%s\", the heart shown", U(Text(label3)));
    auto heartLeft = [&] { return MulDiv(ClientBox(image1).left, 96, static_cast<int>(dpi)); };
    std::vector<int> seen{heartLeft()};
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < 25000 && !(seen.size() > 1 && seen.back() > seen[seen.size() - 2])) {
        Pump(20);
        if (heartLeft() != seen.back())
            seen.push_back(heartLeft());
    }
    const double elapsed = static_cast<double>(GetTickCount64() - start) / 1000;
    bool steps = seen.size() >= 2;
    for (std::size_t i = 1; i + 1 < seen.size(); ++i)
        steps = steps && seen[i] == seen[i - 1] - 1;
    // Seen from its first place, or from the next if a tick came before the first look.
    ok((seen.front() == 200 || seen.front() == 199) && steps && seen.size() == 62u - (200u - seen.front()) &&
           seen[seen.size() - 2] == 140 && seen.back() == 199,
       "the heart: from %d one pixel a tick to %d, then back to %d (%zu places in %.1f s)", seen.front(),
       seen.size() > 1 ? seen[seen.size() - 2] : 0, seen.back(), seen.size(), elapsed);
    Screenshot(form1, shots, L"heart" + suffix);
    SetWindowTextW(edit2, L"Tom");
    Click(button1);
    ok(WaitFor([&] { return !IsWindowVisible(image1); }), "an ordinary verdict hides the heart");
    const int hiddenAt = heartLeft();
    SetWindowTextW(edit2, L"Mirenna");
    Click(button1);
    const bool again = WaitFor([&] { return IsWindowVisible(image1); });
    const int shownAt = heartLeft();  // a tick may have passed since
    ok(again && shownAt <= hiddenAt && shownAt >= hiddenAt - 1,
       "the special verdict again shows it where it was (%d, hidden at %d)", shownAt, hiddenAt);

    // The About window, by the menu's access keys, twice: a dialog of the
    // system's class, captioned 关于 (the message box is one too).
    auto findAbout = [&] {
        HWND found = FindWindowOf(L"#32770", form1);
        return found && Text(found) == Form2::Window.caption ? found : nullptr;
    };
    auto chooseAbout = [&](HWND& opened, int time) {
        ok(ChooseFromMenu(form1, 'H', 'A', [&] { return (opened = findAbout()) != nullptr; }),
           "Alt+H, A: the About window opens over the main window (%d)", time);
        return opened != nullptr;
    };
    const std::wstring home = std::wstring(L"Kelvarun") + std::wstring(HomePageAddress, HomePageAddress + sizeof HomePageAddress - 1);
    auto openedAddress = [&] {
        std::string address = ReadFile(opened);
        while (!address.empty() && (address.back() == '\n' || address.back() == '\r'))
            address.pop_back();
        return address;
    };
    HWND form2 = nullptr;
    HWND focusBefore = Focus(form1);
    if (chooseAbout(form2, 1)) {
        ok(Text(form2) == L"关于", "its title: %s", U(Text(form2)));
        const LONG aboutStyle = GetWindowLongW(form2, GWL_STYLE);
        ok(!(aboutStyle & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)) && (aboutStyle & WS_CAPTION),
           "a title bar without any button, not resizable (style %08lx)", aboutStyle);
        RECT aboutClient, aboutFrame;
        GetClientRect(form2, &aboutClient);
        GetWindowRect(form2, &aboutFrame);
        ok(aboutClient.right == Scaled(258, dpi) && aboutClient.bottom == Scaled(96, dpi),
           "client area %ldx%ld, designed 258x96", aboutClient.right, aboutClient.bottom);
        const POINT aboutPlace = ExpectedPlace(510, 251, aboutFrame, dpi);
        ok(aboutFrame.left == aboutPlace.x && aboutFrame.top == aboutPlace.y,
           "the frame at (%ld, %ld), designed (510, 251)", aboutFrame.left, aboutFrame.top);
        HWND okButton = GetDlgItem(form2, Form2::Button1.id), link = GetDlgItem(form2, Form2::Label3.id);
        HWND label1 = GetDlgItem(form2, Form2::Label1.id), label2 = GetDlgItem(form2, Form2::Label2.id);
        ok(Text(label1) == L"Quolmar器:     Version" + std::wstring(ProgramVersion, ProgramVersion + sizeof ProgramVersion - 1) &&
               Text(label2) == L"Kelvarun 出品，博君一笑。" && Text(link) == L"<a>" + home + L"</a>" &&
               Text(okButton) == L"确  定",
           "its texts: \"%s\", \"%s\", \"%s\", \"%s\"", U(Text(label1)), U(Text(label2)), U(Text(link)),
           U(Text(okButton)));
        const driver::Accessible linkRead = ReadMsaa(link);
        ok(ClassOf(link) == L"SysLink" && linkRead.name.find(home) != std::wstring::npos,
           "the link: a %s, MSAA name \"%s\", role %ld", U(ClassOf(link)), U(linkRead.name), linkRead.role);
        if (uia) {
            const driver::Automated automated = ReadUia(link);
            ok(automated.name.find(home) != std::wstring::npos, "the link in UI Automation: \"%s\"", U(automated.name));
        }
        ok(WaitFor([&] { return Focus(form2) == okButton; }), "确  定 has the focus");
        ok(!IsWindowEnabled(form1), "the main window takes no input meanwhile");
        Screenshot(form2, shots, L"about" + suffix);

        // Esc closes nothing; Tab reaches the link, and Return, Space and a
        // click open the home page, the About window staying open and modal.
        PressKey(VK_ESCAPE);
        PressKey(VK_TAB);
        ok(WaitFor([&] { return Focus(form2) == link; }), "Esc changes nothing; Tab: the link");
        Screenshot(form2, shots, L"about-link" + suffix);
        struct Opening {
            const char* how;
            std::function<void()> act;
        };
        for (const Opening& o : {Opening{"a click on the link", [&] { Click(link); }},
                                 Opening{"Return on the link", [] { PressKey(VK_RETURN); }},
                                 Opening{"Space on the link", [] { PressKey(VK_SPACE); }}}) {
            DeleteFileW(opened.c_str());
            o.act();
            const bool asked = WaitFor([&] { return !ReadFile(opened).empty(); });
            const std::string address = openedAddress();
            // Wine's browser bridge writes the address in its canonical form,
            // with the root path a bare host name implies.
            ok(asked && (address == HomePageAddress || address == std::string(HomePageAddress) + "/"),
               "%s opens the home page: \"%s\"", o.how, address.c_str());
            ok(IsWindowVisible(form2) && !IsWindowEnabled(form1), "%s: the About window stays open and modal", o.how);
        }
        SetForegroundWindow(form2);
        PressKey(VK_TAB);
        ok(WaitFor([&] { return Focus(form2) == okButton; }), "Tab: back to 确  定");
        PressKey(VK_RETURN);
        ok(WaitFor([&] { return !IsWindowVisible(form2); }), "Return on 确  定 closes it");
        FocusCameBack(focusBefore, "after Return on 确  定");
    }
    HWND reopened = nullptr;
    focusBefore = Focus(form1);
    if (chooseAbout(reopened, 2)) {
        ok(reopened == form2, "the same About window both times");
        ok(WaitFor([&] { return Focus(form2) == GetDlgItem(form2, Form2::Button1.id); }), "确  定 has the focus again");
        Click(GetDlgItem(form2, Form2::Button1.id));
        ok(WaitFor([&] { return !IsWindowVisible(form2); }), "clicking 确  定 closes it");
        FocusCameBack(focusBefore, "after a click on 确  定");
    }
    ok(Text(label3) == L"甜蜜，相伴一生!" && IsWindowVisible(image1) && Text(edit1) == L"Tarvel",
       "the main window is as it was");

    // 退出(&x): the program ends, with status 0.
    const bool ended =
        ChooseFromMenu(form1, 'S', 'X', [&] { return WaitForSingleObject(started.hProcess, 0) == WAIT_OBJECT_0; });
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(started.hProcess, &status);
    ok(ended && status == 0, "Alt+S, X: the program exits with status %lu", status);
    if (status == STILL_ACTIVE)
        TerminateProcess(started.hProcess, 1);
    UnhookWinEvent(hook);
    std::printf("%d checks, %d failed, at %u DPI\n", successes + failures, failures, dpi);
    return failures ? 1 : 0;
}
