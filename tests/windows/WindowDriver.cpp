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
#include "ProcessPatch.h"
#include "ProgramInfo.h"
#include "UserInput.h"
#include "WindowReading.h"

using namespace quolmar;
using namespace driver;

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


// The program driven, and what each scenario reads of it.
struct Program {
    PROCESS_INFORMATION started;
    UINT dpi;
    std::wstring opened;  // where the stand-in browser writes the address
    std::wstring shots;   // the screenshots' folder, or empty
    std::wstring suffix;  // a screenshot's name's ending: its DPI
    bool uia;             // whether UI Automation can be read, as MSAA always can
    HWND form1 = nullptr, edit1 = nullptr, edit2 = nullptr, button1 = nullptr, label3 = nullptr, image1 = nullptr;

    HWND Find(const wchar_t* windowClass, HWND owner = nullptr) const
    {
        return FindWindowOf(started.dwProcessId, windowClass, owner);
    }
    void Shoot(HWND window, const wchar_t* name) const { Screenshot(window, shots, name + suffix); }
};

// The main window as it opens: its frame, its controls in their designed
// places. False if it never opens.
bool CheckMainWindowOpens(Program& p)
{
    HWND form1 = nullptr;
    ok(WaitFor([&] { return (form1 = p.Find(Form1::Window.name)) != nullptr; }), "the main window opens");
    if (!form1)
        return false;
    const UINT dpi = p.dpi;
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
    p.form1 = form1;
    p.edit1 = GetDlgItem(form1, Form1::Edit1.id), p.edit2 = GetDlgItem(form1, Form1::Edit2.id);
    p.button1 = GetDlgItem(form1, Form1::Button1.id), p.label3 = GetDlgItem(form1, Form1::Label3.id);
    p.image1 = GetDlgItem(form1, Form1::Image1.id);
    ok(ClassOf(p.edit1) == L"Edit" && ClassOf(p.edit2) == L"Edit", "the name fields are edit controls");
    const LRESULT limit1 = SendMessageW(p.edit1, EM_GETLIMITTEXT, 0, 0), limit2 = SendMessageW(p.edit2, EM_GETLIMITTEXT, 0, 0);
    ok(limit1 == static_cast<LRESULT>(quolmar::NameCapacity) && limit2 == limit1,
       "each holds the engine's %zu code units: %ld, %ld", quolmar::NameCapacity, static_cast<long>(limit1),
       static_cast<long>(limit2));
    p.Shoot(form1, L"main");
    return true;
}

// What a screen reader names each control by, with no annotation read: the
// label just before a field in the window order names it.
void CheckAccessibleNames(const Program& p)
{
    struct Named {
        HWND control;
        const wchar_t* name;
        long role;  // 0: whatever Wine says (its oleacc gives a button only the generic client role)
    };
    for (const Named& n : {Named{p.edit1, L"你的姓名:", ROLE_SYSTEM_TEXT}, Named{p.edit2, L"别人的姓名:", ROLE_SYSTEM_TEXT},
                           Named{p.button1, L"Quolmar", 0}}) {
        const driver::Accessible msaa = ReadMsaa(n.control);
        ok(msaa.found && msaa.name == n.name && (!n.role || msaa.role == n.role), "MSAA: \"%s\", role %ld (%s)",
           U(msaa.name), msaa.role, U(n.name));
        if (p.uia) {
            const driver::Automated automated = ReadUia(n.control);
            ok(automated.found && automated.name == n.name, "UI Automation: \"%s\" (%s; %08lx)", U(automated.name),
               U(n.name), static_cast<unsigned long>(automated.result));
        }
    }
}

// The skinned button lights up under the pointer, as on Linux.
void CheckButtonLightsUp(const Program& p)
{
    auto buttonColour = [&] {
        RECT box;
        GetWindowRect(p.button1, &box);
        HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, box.left + (box.bottom - box.top) / 2, (box.top + box.bottom) / 2);
        ReleaseDC(nullptr, screen);
        return colour;
    };
    MoveMouse({0, 0});
    Pump(300);
    const COLORREF resting = buttonColour();
    MoveMouse(CentreOf(p.button1));
    const bool lit = WaitFor([&] { return buttonColour() != resting; }, 3000);
    ok(lit, "the button lights up under the pointer (%06lx, resting %06lx)", buttonColour(), resting);
    MoveMouse({0, 0});
    const bool dimmed = WaitFor([&] { return buttonColour() == resting; }, 3000);
    ok(dimmed, "and dims again as it leaves");
}

// Tab order: Edit1, Edit2, Button1, and round again.
void CheckTabOrder(const Program& p)
{
    ok(WaitFor([&] { return Focus(p.form1) == p.edit1; }), "the first name field has the focus as the window opens");
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(p.form1) == p.edit2; }), "Tab: the second name field");
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(p.form1) == p.button1; }), "Tab: the button");
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(p.form1) == p.edit1; }), "Tab: the first name field again");
}

COLORREF Painted(Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

// The focus as the eye finds it: each control that takes it changes at least
// its own perimeter's worth of pixels by 3:1 as the focus comes; and a field's
// frame is whole after the focus leaves it (别人的姓名:'s box runs a pixel into
// its field's top line). From the first field, Tab round to it again.
void CheckFocusSeen(const Program& p)
{
    const int margin = Scaled(3, p.dpi);
    auto shot = [&](HWND control) {
        Pump(300);
        return ReadScreen(ScreenBox(control, margin));
    };
    const HWND order[] = {p.edit1, p.edit2, p.button1};
    const char* names[] = {"the first field", "the second field", "the button"};
    ok(WaitFor([&] { return Focus(p.form1) == p.edit1; }), "the focus on the first field");
    for (std::size_t i = 0; i < std::size(order); ++i) {
        const ScreenPixels focused = shot(order[i]);
        PressKey(VK_TAB);
        WaitFor([&] { return Focus(p.form1) == order[(i + 1) % std::size(order)]; });
        const ScreenPixels unfocused = shot(order[i]);
        const RECT box = ScreenBox(order[i]);
        const int perimeter = 2 * ((box.right - box.left) + (box.bottom - box.top));
        const int changed = ChangedPixels(focused, unfocused);
        ok(changed >= perimeter, "%s: %d pixels change by 3:1 or more with the focus, its perimeter %d", names[i],
           changed, perimeter);
        if (order[i] == p.edit2) {  // the frame's top line, now the focus has left
            const RECT frame = ScreenBox(p.edit2, Scaled(2, p.dpi));
            const int corner = Scaled(3, p.dpi);
            const ScreenPixels row = ReadScreen({frame.left + corner, frame.top, frame.right - corner, frame.top + 1});
            const auto drawn = std::count(row.pixels.begin(), row.pixels.end(), Painted(Skin::EditBorder));
            ok(drawn == static_cast<long>(row.pixels.size()), "the second field's frame is whole after Tab leaves it: "
               "%ld of %zu pixels of its top line", static_cast<long>(drawn), row.pixels.size());
        }
    }
}

// Closing a modal window gives the main window back at once, as the user left
// it: taking input, active, the focus where it was.
void CheckFocusCameBack(const Program& p, HWND focus, const char* when)
{
    const bool back = WaitFor(
        [&] { return IsWindowEnabled(p.form1) && GetForegroundWindow() == p.form1 && Focus(p.form1) == focus; }, 500);
    ok(back, "%s: the main window is enabled (%d), in front (%d), the focus where it was (%d)", when,
       !!IsWindowEnabled(p.form1), GetForegroundWindow() == p.form1, Focus(p.form1) == focus);
}

// Empty names: the message, once for each click, the result line emptied.
void CheckEmptyNameMessages(const Program& p)
{
    auto answerMessage = [&](const char* when) {
        liveRegionNames.clear();
        HWND box = nullptr;
        ok(WaitFor([&] { return (box = p.Find(L"#32770", p.form1)) != nullptr; }), "%s: the message box opens", when);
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
        ok(!IsWindowEnabled(p.form1), "%s: the main window waits for the answer", when);
        p.Shoot(box, L"message");
        SetForegroundWindow(box);
        PressKey(VK_RETURN);
        ok(WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }), "%s: Return answers it", when);
        ok(WaitFor([&] { return Text(p.label3).empty() && !IsWindowVisible(p.image1); }),
           "%s: the result line is empty, the heart hidden", when);
        CheckFocusCameBack(p, p.button1, when);
        ok(liveRegionNames.empty(), "%s: no live region event (%zu)", when, liveRegionNames.size());
    };
    Click(p.button1);
    answerMessage("both names empty");
    Click(p.edit1);
    Type(L"张三");
    Click(p.button1);
    answerMessage("the second name empty");
}

// The engine's working on the lines a tooltip breaks it into.
std::wstring AsTooltipShowsIt(const std::u16string& working)
{
    std::wstring lines;
    for (char16_t c : working)
        lines += c == u'\n' ? std::wstring(L"\r\n") : std::wstring(1, static_cast<wchar_t>(c));
    return lines;
}

// The working for two names as the engine gives it, as the tooltip shows it
// when the pointer rests on the result line: on its lines, within the screen.
void CheckWorkingTooltip(const Program& p, const wchar_t* name1, const wchar_t* name2, bool screenshot)
{
    const std::wstring lines = AsTooltipShowsIt(
        quolmar::PressButton(reinterpret_cast<const char16_t*>(name1), reinterpret_cast<const char16_t*>(name2)).working);
    MoveMouse({CentreOf(p.label3).x, CentreOf(p.label3).y});
    HWND tip = nullptr;
    const bool tipShown = WaitFor([&] { return (tip = p.Find(L"tooltips_class32")) != nullptr && !Text(tip).empty(); });
    const std::wstring tipText = tip ? Text(tip) : L"";
    ok(tipShown && tipText == lines, "%s + %s: the tooltip \"%s\"", U(name1), U(name2), U(tipText));
    if (tipShown) {
        RECT tipBox, screen;
        GetWindowRect(tip, &tipBox);
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
        // Three lines of text at the least: a line is 13 pixels at 96 DPI.
        ok(tipBox.left >= screen.left && tipBox.right <= screen.right && tipBox.top >= screen.top &&
               tipBox.bottom <= screen.bottom && tipBox.bottom - tipBox.top >= MulDiv(3 * 13, p.dpi, 96),
           "%s + %s: the tooltip (%ld, %ld)-(%ld, %ld) on its lines, within the screen", U(name1), U(name2),
           tipBox.left, tipBox.top, tipBox.right, tipBox.bottom);
        if (screenshot)
            p.Shoot(tip, L"tooltip");
    }
    MoveMouse({0, 0});
}

// Verdicts, as the Linux program gives them for the same names, each told to a
// screen reader once, and the working of some. (The line's description goes
// through property services, which Wine 8 and 10 only stub: no client reads it.)
void CheckVerdicts(const Program& p)
{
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
        SetWindowTextW(p.edit1, L"");
        SetWindowTextW(p.edit2, L"");
        Click(p.edit1);
        Type(row.name1);
        Click(p.edit2);
        Type(row.name2);
        Click(p.button1);
        const bool shown = WaitFor([&] { return Text(p.label3) == row.verdict; });
        ok(shown, "%s + %s: \"%s\"", U(row.name1), U(row.name2), U(Text(p.label3)));
        WaitFor([&] { return !liveRegionNames.empty(); }, 2000);
        Pump(200);  // and no second one
        ok(liveRegionNames.size() == 1 && liveRegionNames[0] == row.verdict,
           "%s + %s: one live region event, the line read as \"%s\" (%zu events)", U(row.name1), U(row.name2),
           U(liveRegionNames.empty() ? L"" : liveRegionNames[0]), liveRegionNames.size());
        if (row.working)
            CheckWorkingTooltip(p, row.name1, row.name2, &row == &rows[0]);
    }
}

// Return in a name field does not calculate; on the button it does, as Space does.
void CheckReturnAndSpace(const Program& p)
{
    SetWindowTextW(p.edit1, L"");
    Click(p.edit1);
    Type(L"李四");
    PressKey(VK_RETURN);
    Type(L"x");  // after the Return, in the same queue
    const bool typed = WaitFor([&] { return Text(p.edit1) == L"李四x"; });
    ok(typed && Text(p.label3) == L"情投意合", "Return in a name field changes nothing: \"%s\"", U(Text(p.label3)));
    SetWindowTextW(p.edit1, L"李四");
    Click(p.edit2);
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(p.form1) == p.button1; }), "Tab to the button");
    PressKey(VK_RETURN);
    const bool calculated = WaitFor([&] { return Text(p.label3) == L"水火不相容 "; });
    ok(calculated, "Return on the button calculates: \"%s\"", U(Text(p.label3)));
    SetWindowTextW(p.edit2, L"李四");
    PressKey(VK_SPACE);
    const bool spaced = WaitFor([&] { return Text(p.label3) == L"亲密无间"; });
    ok(spaced, "Space on the button too: \"%s\"", U(Text(p.label3)));
}

// The working by the keyboard. While the result line has one (after Return
// and Space on the button: 李四 + 李四), Tab from the button reaches the line,
// ringed, and shows the working as the pointer's rest does; Esc hides it, the
// focus staying; Tab goes on to the first field. With none, Tab passes it by.
void CheckWorkingByKeyboard(const Program& p)
{
    const std::wstring lines = AsTooltipShowsIt(quolmar::PressButton(u"李四", u"李四").working);
    const int margin = Scaled(3, p.dpi);
    auto shot = [&] {
        Pump(300);
        return ReadScreen(ScreenBox(p.label3, margin));
    };
    auto shownTip = [&] {
        HWND tip = p.Find(L"tooltips_class32");
        return tip && IsWindowVisible(tip) ? Text(tip) : std::wstring();
    };
    ok(WaitFor([&] { return Focus(p.form1) == p.button1; }), "the focus on the button, the line's working there");
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(p.form1) == p.label3; }), "Tab from the button: the result line");
    ok(WaitFor([&] { return shownTip() == lines; }), "its working shown: \"%s\"", U(shownTip()));
    p.Shoot(p.form1, L"working-by-keyboard");
    PressKey(VK_ESCAPE);
    ok(WaitFor([&] { return shownTip().empty(); }) && Focus(p.form1) == p.label3,
       "Esc hides the working, the focus stays");
    const ScreenPixels focused = shot();
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(p.form1) == p.edit1; }), "Tab from the result line: the first field");
    const ScreenPixels unfocused = shot();
    const RECT box = ScreenBox(p.label3);
    const int perimeter = 2 * ((box.right - box.left) + (box.bottom - box.top));
    const int changed = ChangedPixels(focused, unfocused);
    ok(changed >= perimeter, "the result line: %d pixels change by 3:1 or more with the focus, its perimeter %d",
       changed, perimeter);
    SetWindowTextW(p.edit2, L"");
    Click(p.button1);
    HWND message = nullptr;
    ok(WaitFor([&] { return (message = p.Find(L"#32770", p.form1)) != nullptr; }), "an empty name: the message");
    SetForegroundWindow(message);
    PressKey(VK_RETURN);
    CheckFocusCameBack(p, p.button1, "the message answered");
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(p.form1) == p.edit1; }), "with no working, Tab from the button passes the line by");
    // Shift+Tab: the focus back on the button, where the scenarios after this one find it.
    Send({Key(VK_SHIFT, false), Key(VK_TAB, false), Key(VK_TAB, true), Key(VK_SHIFT, true)});
    ok(WaitFor([&] { return Focus(p.form1) == p.button1; }), "Shift+Tab: back on the button");
}

// The built-in pair: the message and the heart, which creeps left a pixel a
// tick and after 61 ticks has jumped back to one pixel left of its start; an
// ordinary verdict hides it, and the pair again shows it where it was.
void CheckHeart(const Program& p)
{
    SetWindowTextW(p.edit1, L"Tarvel");
    SetWindowTextW(p.edit2, L"Mirenna");
    Click(p.button1);
    const bool special = WaitFor([&] { return Text(p.label3) == L"甜蜜，相伴一生!" && IsWindowVisible(p.image1); });
    ok(special, "Tarvel + Mirenna: \"%s\", the heart shown", U(Text(p.label3)));
    auto heartLeft = [&] { return MulDiv(ClientBox(p.image1).left, 96, static_cast<int>(p.dpi)); };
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
    p.Shoot(p.form1, L"heart");
    SetWindowTextW(p.edit2, L"Tom");
    Click(p.button1);
    ok(WaitFor([&] { return !IsWindowVisible(p.image1); }), "an ordinary verdict hides the heart");
    const int hiddenAt = heartLeft();
    SetWindowTextW(p.edit2, L"Mirenna");
    Click(p.button1);
    const bool again = WaitFor([&] { return IsWindowVisible(p.image1); });
    const int shownAt = heartLeft();  // a tick may have passed since
    ok(again && shownAt <= hiddenAt && shownAt >= hiddenAt - 1,
       "the special verdict again shows it where it was (%d, hidden at %d)", shownAt, hiddenAt);
}

// The About window over the main one, once it is open: its frame, texts, the
// focus, and the link, which a click, Return and Space open the home page by.
void CheckAboutWindow(const Program& p, HWND form2)
{
    const UINT dpi = p.dpi;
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
    ok(aboutFrame.left == aboutPlace.x && aboutFrame.top == aboutPlace.y, "the frame at (%ld, %ld), designed (510, 251)",
       aboutFrame.left, aboutFrame.top);
    HWND okButton = GetDlgItem(form2, Form2::Button1.id), link = GetDlgItem(form2, Form2::Label3.id);
    HWND label1 = GetDlgItem(form2, Form2::Label1.id), label2 = GetDlgItem(form2, Form2::Label2.id);
    const std::wstring home =
        std::wstring(L"Kelvarun") + std::wstring(HomePageAddress, HomePageAddress + sizeof HomePageAddress - 1);
    ok(Text(label1) == L"Quolmar器:     Version" + std::wstring(ProgramVersion, ProgramVersion + sizeof ProgramVersion - 1) &&
           Text(label2) == L"Kelvarun 出品，博君一笑。" && Text(link) == L"<a>" + home + L"</a>" &&
           Text(okButton) == L"确  定",
       "its texts: \"%s\", \"%s\", \"%s\", \"%s\"", U(Text(label1)), U(Text(label2)), U(Text(link)), U(Text(okButton)));
    const driver::Accessible linkRead = ReadMsaa(link);
    ok(ClassOf(link) == L"SysLink" && linkRead.name.find(home) != std::wstring::npos,
       "the link: a %s, MSAA name \"%s\", role %ld", U(ClassOf(link)), U(linkRead.name), linkRead.role);
    if (p.uia) {
        const driver::Automated automated = ReadUia(link);
        ok(automated.name.find(home) != std::wstring::npos, "the link in UI Automation: \"%s\"", U(automated.name));
    }
    ok(WaitFor([&] { return Focus(form2) == okButton; }), "确  定 has the focus");
    ok(!IsWindowEnabled(p.form1), "the main window takes no input meanwhile");
    p.Shoot(form2, L"about");

    // Esc closes nothing; Tab reaches the link, and Return, Space and a
    // click open the home page, the About window staying open and modal.
    PressKey(VK_ESCAPE);
    PressKey(VK_TAB);
    ok(WaitFor([&] { return Focus(form2) == link; }), "Esc changes nothing; Tab: the link");
    p.Shoot(form2, L"about-link");
    auto openedAddress = [&] {
        std::string address = ReadFile(p.opened);
        while (!address.empty() && (address.back() == '\n' || address.back() == '\r'))
            address.pop_back();
        return address;
    };
    struct Opening {
        const char* how;
        std::function<void()> act;
    };
    for (const Opening& o : {Opening{"a click on the link", [&] { Click(link); }},
                             Opening{"Return on the link", [] { PressKey(VK_RETURN); }},
                             Opening{"Space on the link", [] { PressKey(VK_SPACE); }}}) {
        DeleteFileW(p.opened.c_str());
        o.act();
        const bool asked = WaitFor([&] { return !ReadFile(p.opened).empty(); });
        const std::string address = openedAddress();
        // Wine's browser bridge writes the address in its canonical form,
        // with the root path a bare host name implies.
        ok(asked && (address == HomePageAddress || address == std::string(HomePageAddress) + "/"),
           "%s opens the home page: \"%s\"", o.how, address.c_str());
        ok(IsWindowVisible(form2) && !IsWindowEnabled(p.form1), "%s: the About window stays open and modal", o.how);
    }
}

// The About window, by the menu's access keys, twice: a dialog of the system's
// class, captioned 关于 (the message box is one too), closed by 确  定 with
// Return and with a click, the same window both times.
void CheckAboutTwice(const Program& p)
{
    auto findAbout = [&] {
        HWND found = p.Find(L"#32770", p.form1);
        return found && Text(found) == Form2::Window.caption ? found : nullptr;
    };
    auto chooseAbout = [&](HWND& opened, int time) {
        ok(ChooseFromMenu(p.form1, 'H', 'A', [&] { return (opened = findAbout()) != nullptr; }),
           "Alt+H, A: the About window opens over the main window (%d)", time);
        return opened != nullptr;
    };
    HWND form2 = nullptr;
    HWND focusBefore = Focus(p.form1);
    if (chooseAbout(form2, 1)) {
        CheckAboutWindow(p, form2);
        SetForegroundWindow(form2);
        PressKey(VK_TAB);
        ok(WaitFor([&] { return Focus(form2) == GetDlgItem(form2, Form2::Button1.id); }), "Tab: back to 确  定");
        PressKey(VK_RETURN);
        ok(WaitFor([&] { return !IsWindowVisible(form2); }), "Return on 确  定 closes it");
        CheckFocusCameBack(p, focusBefore, "after Return on 确  定");
    }
    HWND reopened = nullptr;
    focusBefore = Focus(p.form1);
    if (chooseAbout(reopened, 2)) {
        ok(reopened == form2, "the same About window both times");
        ok(WaitFor([&] { return Focus(reopened) == GetDlgItem(reopened, Form2::Button1.id); }),
           "确  定 has the focus again");
        Click(GetDlgItem(reopened, Form2::Button1.id));
        ok(WaitFor([&] { return !IsWindowVisible(reopened); }), "clicking 确  定 closes it");
        CheckFocusCameBack(p, focusBefore, "after a click on 确  定");
    }
    ok(Text(p.label3) == L"甜蜜，相伴一生!" && IsWindowVisible(p.image1) && Text(p.edit1) == L"Tarvel",
       "the main window is as it was");
}

// Windows' High Contrast Black colours, as Settings writes them for the
// programs that start after (HKCU\Control Panel\Colors): a program under Wine
// reads them as it starts, and keeps them.
struct SystemColours {
    const wchar_t* name;
    const wchar_t* highContrastBlack;
    std::wstring before;
};
SystemColours highContrastColours[] = {
    {L"Window", L"0 0 0", {}},          {L"WindowText", L"255 255 255", {}}, {L"ButtonFace", L"0 0 0", {}},
    {L"ButtonText", L"255 255 255", {}}, {L"Hilight", L"26 235 255", {}},     {L"HilightText", L"0 0 0", {}},
    {L"HotTrackingColor", L"255 255 0", {}}, {L"GrayText", L"63 242 63", {}},
    {L"Menu", L"0 0 0", {}},            {L"MenuText", L"255 255 255", {}},   {L"MenuBar", L"0 0 0", {}},
    {L"MenuHilight", L"26 235 255", {}},
};

void WriteSystemColours(bool highContrast)
{
    HKEY colours = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Colors", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                        &colours, nullptr) != ERROR_SUCCESS)
        return;
    for (SystemColours& colour : highContrastColours) {
        if (highContrast) {
            wchar_t value[32] = {};
            DWORD size = sizeof value - sizeof value[0];
            if (RegQueryValueExW(colours, colour.name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) ==
                ERROR_SUCCESS)
                colour.before = value;
        }
        const std::wstring text = highContrast ? colour.highContrastBlack : colour.before;
        if (text.empty())
            RegDeleteValueW(colours, colour.name);
        else
            RegSetValueExW(colours, colour.name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(colours);
}

// High contrast turned on while a program runs, as Windows does it: a program
// started with the High Contrast Black colours, then Windows' answer that high
// contrast is on and animations off (which Wine cannot give: ProcessPatch.h),
// and WM_SETTINGCHANGE. Everything the skin paints takes the system's
// colours, the heart stays where it appears, About too; and when high
// contrast goes, the skin comes back and the heart creeps again.
void CheckHighContrast(const Program& p, const wchar_t* path)
{
    WriteSystemColours(true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + std::wstring(path) + L"\"";
    PROCESS_INFORMATION started{};
    const bool began = CreateProcessW(path, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                      &started);
    WaitForInputIdle(started.hProcess, 10000);
    HWND form1 = nullptr;
    ok(began && WaitFor([&] { return (form1 = FindWindowOf(started.dwProcessId, Form1::Window.name)) != nullptr; }),
       "high contrast: a program started with the High Contrast Black colours");
    WriteSystemColours(false);  // the programs after this one start as before
    if (!form1)
        return;
    HWND label1 = GetDlgItem(form1, Form1::Label1.id), edit1 = GetDlgItem(form1, Form1::Edit1.id);
    HWND edit2 = GetDlgItem(form1, Form1::Edit2.id), button1 = GetDlgItem(form1, Form1::Button1.id);
    HWND image1 = GetDlgItem(form1, Form1::Image1.id);
    POINT corner{Scaled(2, p.dpi), Scaled(2, p.dpi)};
    ClientToScreen(form1, &corner);
    auto background = [&] { return ReadScreen({corner.x, corner.y, corner.x + 1, corner.y + 1}).pixels[0]; };
    auto tell = [&] {  // Windows' own words as a setting changes
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
        Pump(500);
    };
    auto heartLeft = [&] { return ClientBox(image1).left; };
    // The label's text against its background: the pixel that differs most.
    auto labelContrast = [&](COLORREF behind) {
        const ScreenPixels label = ReadScreen(ScreenBox(label1));
        double text = 1;
        for (COLORREF pixel : label.pixels)
            text = std::max(text, Contrast(pixel, behind));
        return text;
    };
    Pump(500);
    const COLORREF skin = background();
    ok(skin != RGB(0, 0, 0) && labelContrast(skin) >= 4.5,
       "high contrast not yet on: the skin's own background (%06lx), 你的姓名: at %.1f:1", skin, labelContrast(skin));
    SetWindowTextW(edit1, L"Tarvel");
    SetWindowTextW(edit2, L"Mirenna");
    Click(button1);
    WaitFor([&] { return IsWindowVisible(image1); });
    {
        AccessibilitySettingsPatch patch(started.hProcess);
        ok(patch.Applied(), "Windows' answers for high contrast and no animations, given to the program");
        tell();
        ok(background() == RGB(0, 0, 0), "high contrast: the window's background is the system's (%06lx)", background());
        ok(labelContrast(RGB(0, 0, 0)) >= 15, "high contrast: 你的姓名: at %.1f:1", labelContrast(RGB(0, 0, 0)));
        const ScreenPixels button = ReadScreen(ScreenBox(button1));
        const auto systemPixels = std::count_if(button.pixels.begin(), button.pixels.end(), [](COLORREF c) {
            return c == RGB(0, 0, 0) || c == RGB(255, 255, 255) || c == RGB(26, 235, 255);
        });
        ok(systemPixels * 10 >= static_cast<long>(button.pixels.size()) * 9,
           "high contrast: the button in the system's colours (%ld of %zu pixels)", static_cast<long>(systemPixels),
           button.pixels.size());
        const ScreenPixels field = ReadScreen(ScreenBox(edit2));
        ok(field.pixels[field.pixels.size() / 2] == RGB(0, 0, 0), "high contrast: a field's background is the system's");
        Screenshot(form1, p.shots, L"high-contrast" + p.suffix);
        const int left = heartLeft();
        Pump(1500);
        ok(IsWindowVisible(image1) && heartLeft() == left, "animations off: the heart stays at %d (%d)", left,
           heartLeft());
        HWND form2 = nullptr;
        if (ChooseFromMenu(form1, 'H', 'A',
                           [&] { return (form2 = FindWindowOf(started.dwProcessId, L"#32770", form1)) != nullptr; })) {
            Pump(500);
            const ScreenPixels link = ReadScreen(ScreenBox(GetDlgItem(form2, Form2::Label3.id)));
            const auto yellow = std::count(link.pixels.begin(), link.pixels.end(), RGB(255, 255, 0));
            const ScreenPixels notice = ReadScreen(ScreenBox(GetDlgItem(form2, Form2::Label2.id)));
            ok(yellow > 0 && notice.pixels[0] == RGB(0, 0, 0),
               "high contrast: About in the system's colours, its link in the link colour (%ld pixels)",
               static_cast<long>(yellow));
            Screenshot(form2, p.shots, L"about-high-contrast" + p.suffix);
            PressKey(VK_RETURN);
            WaitFor([&] { return !IsWindowVisible(form2); });
        } else {
            ok(false, "high contrast: About opens");
        }
    }
    tell();
    ok(background() == skin, "high contrast off: the skin again (%06lx, %06lx before)", background(), skin);
    const int left = heartLeft();
    ok(WaitFor([&] { return heartLeft() != left; }, 2000), "animations on: the heart creeps again");
    PostMessageW(form1, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(started.hProcess, 1);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    SetForegroundWindow(p.form1);
}

// 退出(&x): the program ends, with status 0.
void CheckExit(const Program& p)
{
    const bool ended = ChooseFromMenu(p.form1, 'S', 'X',
                                      [&] { return WaitForSingleObject(p.started.hProcess, 0) == WAIT_OBJECT_0; });
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(p.started.hProcess, &status);
    ok(ended && status == 0, "Alt+S, X: the program exits with status %lu", status);
    if (status == STILL_ACTIVE)
        TerminateProcess(p.started.hProcess, 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 5 || !_wfreopen(argv[4], L"w", stdout)) {
        std::fprintf(stderr, "usage: window_driver PROGRAM.exe OPENED-FILE DPI RESULTS-FILE [SCREENSHOT-FOLDER]\n");
        return 2;
    }
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);  // pixels as they are
    Program p{};
    p.opened = argv[2];
    p.dpi = static_cast<UINT>(_wtoi(argv[3]));
    p.shots = argc > 5 ? argv[5] : L"";
    p.suffix = L"-" + std::to_wstring(p.dpi);
    p.uia = WineMajor() >= 10;  // Wine 8's UI Automation answers E_FAIL for another process's names
    DeleteFileW(p.opened.c_str());

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &p.started)) {
        ok(false, "the program starts (error %lu)", GetLastError());
        return 1;
    }
    CheckProgramFile(argv[1]);
    WaitForInputIdle(p.started.hProcess, 10000);
    if (!CheckMainWindowOpens(p))
        return 1;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CheckAccessibleNames(p);

    // The screen reader's cue for a new verdict, heard from here on.
    resultLine = p.label3;
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                         OnWinEvent, p.started.dwProcessId, 0, WINEVENT_OUTOFCONTEXT);
    CheckButtonLightsUp(p);
    CheckTabOrder(p);
    CheckFocusSeen(p);
    CheckEmptyNameMessages(p);
    CheckVerdicts(p);
    CheckReturnAndSpace(p);
    CheckWorkingByKeyboard(p);
    CheckHeart(p);
    CheckAboutTwice(p);
    CheckHighContrast(p, argv[1]);
    CheckExit(p);
    UnhookWinEvent(hook);
    std::printf("%d checks, %d failed, at %u DPI\n", successes + failures, failures, p.dpi);
    return failures ? 1 : 0;
}
