// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "SystemLibrary.h"

namespace quolmar {

namespace {

// UI Automation's LiveSetting property, as MSAA property services take it, and
// its value "polite" (UIAutomationCore.h, Windows 8).
DEFINE_GUID(LiveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb);
constexpr LONG Polite = 1;

struct Annotated {
    Annotations what;
    bool given = false;
};

// A failure no user sees, for whoever debugs the program.
void Report(const wchar_t* what, HRESULT result)
{
    std::wstring line = L"quolmar: ";
    line += what;
    line += L" failed, HRESULT 0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        line += L"0123456789ABCDEF"[(static_cast<unsigned long>(result) >> shift) & 0xF];
    line += L"\n";
    OutputDebugStringW(line.c_str());
}

// Property services, made at the first annotation asked for; null where this
// system has none, and the controls then say what Windows' rules give them.
IAccPropServices* Services()
{
    static IAccPropServices* const services = []() -> IAccPropServices* {
        using Create = HRESULT WINAPI(REFCLSID, IUnknown*, DWORD, REFIID, void**);
        auto* create = UseCom() ? SystemFunction<Create>(L"ole32.dll", "CoCreateInstance") : nullptr;
        if (!create) {
            Report(L"COM for the accessibility properties", E_NOINTERFACE);
            return nullptr;
        }
        IAccPropServices* made = nullptr;
        const HRESULT result = create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                      reinterpret_cast<void**>(&made));
        if (FAILED(result)) {
            Report(L"CoCreateInstance(AccPropServices)", result);
            return nullptr;
        }
        return made;
    }();
    return services;
}

std::vector<MSAAPROPID> PropertiesOf(const Annotations& what)
{
    std::vector<MSAAPROPID> properties;
    if (*what.name)
        properties.push_back(PROPID_ACC_NAME);
    if (*what.description)
        properties.push_back(PROPID_ACC_DESCRIPTION);
    if (what.liveRegion)
        properties.push_back(LiveSettingProperty);
    return properties;
}

void Give(HWND control, const Annotations& what)
{
    IAccPropServices* services = Services();
    if (!services)
        return;
    const auto client = static_cast<DWORD>(OBJID_CLIENT);
    if (*what.name)
        if (const HRESULT result = services->SetHwndPropStr(control, client, CHILDID_SELF, PROPID_ACC_NAME, what.name);
            FAILED(result))
            Report(L"SetHwndPropStr(name)", result);
    if (*what.description)
        if (const HRESULT result =
                services->SetHwndPropStr(control, client, CHILDID_SELF, PROPID_ACC_DESCRIPTION, what.description);
            FAILED(result))
            Report(L"SetHwndPropStr(description)", result);
    if (what.liveRegion) {
        VARIANT polite{};  // VT_EMPTY, then filled in: what VariantInit would do
        polite.vt = VT_I4;
        polite.lVal = Polite;
        if (const HRESULT result = services->SetHwndProp(control, client, CHILDID_SELF, LiveSettingProperty, polite);
            FAILED(result))
            Report(L"SetHwndProp(live setting)", result);
    }
}

void TakeBack(HWND control, const Annotations& what)
{
    IAccPropServices* services = Services();
    std::vector<MSAAPROPID> properties = PropertiesOf(what);
    if (!services || properties.empty())
        return;
    if (const HRESULT result = services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                        properties.data(), static_cast<int>(properties.size()));
        FAILED(result))
        Report(L"ClearHwndProps", result);
}

// A client asks a window for its accessible object with WM_GETOBJECT: the
// annotations are given then, so that a run without a screen reader never
// starts COM for them.
LRESULT CALLBACK AnnotateOnRequest(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR data)
{
    auto* annotated = reinterpret_cast<Annotated*>(data);
    if (message == WM_GETOBJECT && !annotated->given) {
        annotated->given = true;
        Give(control, annotated->what);
    } else if (message == WM_NCDESTROY) {
        if (annotated->given)
            TakeBack(control, annotated->what);
        RemoveWindowSubclass(control, AnnotateOnRequest, 0);
        delete annotated;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void Annotate(HWND control, Annotations annotations)
{
    if (PropertiesOf(annotations).empty())
        return;
    auto* annotated = new Annotated{annotations};
    if (!SetWindowSubclass(control, AnnotateOnRequest, 0, reinterpret_cast<DWORD_PTR>(annotated))) {
        Report(L"SetWindowSubclass for the annotations", HRESULT_FROM_WIN32(GetLastError()));
        delete annotated;
    }
}

void Announce(HWND control)
{
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace quolmar
