// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include <commctrl.h>

#include <string>

#include "Accessibility.h"
#include "Application.h"
#include "ControlWindows.h"
#include "Forms.h"
#include "HeartAnimation.h"
#include "InputMethod.h"
#include "Press.h"
#include "ShowMessage.h"
#include "SystemSettings.h"
#include "Text.h"
#include "Unit2.h"

using namespace quolmar;

namespace {

constexpr UINT_PTR Timer1 = 1;

// Minimize and close, no maximize; a fixed single border.
constexpr DWORD Form1Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

HMENU CreateMainMenu1()
{
    HMENU bar = CreateMenuBar(Form1::Menus);
    TSkinData::SkinMenu(bar);
    return bar;
}

// The result line as its tooltip knows it, with no text yet: for the pointer
// resting on it, and for the keyboard's focus, which shows it at once.
TTTOOLINFOW ResultLineTool(HWND form, HWND label3)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form;
    tool.uId = reinterpret_cast<UINT_PTR>(label3);
    tool.lpszText = const_cast<wchar_t*>(L"");
    return tool;
}

TTTOOLINFOW ResultLineKeyboardTool(HWND form)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form;
    tool.uId = 1;  // not a window's handle, which are never 1
    tool.lpszText = const_cast<wchar_t*>(L"");
    return tool;
}

// The engine's text as Windows holds it: both are UTF-16.
std::wstring Wide(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

}  // namespace

TForm1::TForm1() : TWindowForm(Form1::Window, Form1::Controls)
{
    Create(Form1Style, 0, nullptr, CreateMainMenu1());
    Annotate(Control(Form1::Label3), {.liveRegion = true});  // each verdict heard where it is not seen
    for (const ControlSpec* edit : {&Form1::Edit1, &Form1::Edit2})
        SendMessageW(Control(*edit), EM_LIMITTEXT, NameCapacity, 0);
    SetTimer(Handle(), Timer1, static_cast<UINT>(HeartTickInterval.count()), nullptr);
}

HWND TForm1::ToolTip()
{
    // Made with the first verdict it explains, not at start.
    if (!toolTip_) {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                   0, 0, 0, 0, Handle(), nullptr, Application->Instance(), nullptr);
        TSkinData::SkinToolTip(toolTip_);
        TTTOOLINFOW tool = ResultLineTool(Handle(), Control(Form1::Label3));
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        TTTOOLINFOW keyboard = ResultLineKeyboardTool(Handle());
        keyboard.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&keyboard));
    }
    return toolTip_;
}

void TForm1::SystemColoursChanged()
{
    if (toolTip_)
        TSkinData::SkinToolTip(toolTip_);
}

TForm1::~TForm1()
{
    if (toolTip_)
        DestroyWindow(toolTip_);
}

void TForm1::Command(int id, int code, HWND control)
{
    if (code == EN_SETFOCUS && (id == Form1::Edit1.id || id == Form1::Edit2.id))
        lastField_ = control;  // where a composition is typed, until another field takes the focus
    // A quick second click on an owner-drawn button comes as a double click.
    if (id == Form1::Button1.id && (code == BN_CLICKED || code == BN_DOUBLECLICKED))
        Button1Click();
    else if (id == IDOK && GetFocus() == Control(Form1::Button1))
        Button1Click();  // Return on the button; Return in a name field does nothing
    else if (id == IDCANCEL && GetFocus() == Control(Form1::Label3))
        LabelFocusChanged(Form1::Label3, false);  // Esc hides the working the focus shows
    else if (id == Form1::x1.id && !control)
        x1Click();
    else if (id == Form1::a1.id && !control)
        a1Click();
}

void TForm1::Timer(UINT_PTR id)
{
    if (id == Timer1)
        Timer1Timer();
}

bool TForm1::Close()
{
    x1Click();
    return true;
}

void TForm1::LabelFocusChanged(const ControlSpec& label, bool focused)
{
    if (label.id != Form1::Label3.id || !toolTip_)
        return;
    TTTOOLINFOW tool = ResultLineKeyboardTool(Handle());
    if (focused) {
        // Where the pointer's would show: under the line, at its left, clear of the ring.
        RECT box;
        GetWindowRect(Control(label), &box);
        SendMessageW(toolTip_, TTM_TRACKPOSITION, 0, MAKELPARAM(box.left, box.bottom + Scale(4, Dpi())));
    }
    SendMessageW(toolTip_, TTM_TRACKACTIVATE, focused, reinterpret_cast<LPARAM>(&tool));
}

void TForm1::Button1Click()
{
    // What the input method is composing is what the field shows: it goes
    // into the field first, whatever pressed (a screen reader's press leaves
    // the focus, and the composition, where they are).
    FinishComposition(lastField_);
    HWND label3 = Control(Form1::Label3);
    const Press press = PressButton(WindowTextUtf16(Control(Form1::Edit1)), WindowTextUtf16(Control(Form1::Edit2)));
    SetWindowTextW(label3, Wide(press.text).c_str());
    // The working changes once, with the press's answer: laying a tooltip's
    // lines out anew is most of a short press.
    SetWorking(Wide(press.working));
    if (!press.text.empty())
        Announce(label3);
    // Where it was last: the heart is never moved back.
    ShowWindow(Control(Form1::Image1), press.heartShown ? SW_SHOW : SW_HIDE);
    if (press.heartRestarted)
        heartTicks_ = 0;
    if (!press.message.empty())
        ShowMessage(Wide(press.message).c_str());
}

void TForm1::SetWorking(std::wstring working)
{
    HWND label3 = Control(Form1::Label3);
    Describe(label3, working);
    SetTabStop(Form1::Label3, !working.empty());  // the working by the keyboard, after the button
    if (working == toolTipText_)
        return;
    // On as many lines as the working has, as wide as the monitor at most:
    // the width set again only on another monitor, as it lays the text out anew.
    HWND tip = ToolTip();
    if (HMONITOR monitor = MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST); monitor != toolTipMonitor_) {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info))
            SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, info.rcWork.right - info.rcWork.left);
        toolTipMonitor_ = monitor;
    }
    toolTipText_ = std::move(working);
    std::wstring lines;
    for (wchar_t c : toolTipText_)
        lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    for (TTTOOLINFOW tool : {ResultLineTool(Handle(), label3), ResultLineKeyboardTool(Handle())}) {
        tool.lpszText = lines.data();
        SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void TForm1::Timer1Timer()
{
    HWND image1 = Control(Form1::Image1);
    // Shown, whether or not the window is; for a user who turned Windows'
    // animations off, it stays where it appears.
    if (!(GetWindowLongW(image1, GWL_STYLE) & WS_VISIBLE) || !AnimationsOn())
        return;
    const POINT place = ControlPosition(Form1::Image1);
    const HeartPosition heart = NextHeartPosition({place.x, heartTicks_});
    heartTicks_ = heart.ticks;
    MoveControl(Form1::Image1, heart.left, place.y);
}

void TForm1::x1Click()
{
    Application->Terminate();
}

void TForm1::a1Click()
{
    if (aboutForm_)
        aboutForm_->ShowModal();  // what it returns means nothing here
}
