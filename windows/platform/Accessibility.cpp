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

// Where a control keeps its annotations (GetWindowSubclass is not in MinGW's comctl32).
constexpr wchar_t AnnotatedProperty[] = L"quolmar.annotated";

struct Annotated {
    Annotations what;
    std::wstring description;  // what.description, or what Describe gave since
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

std::vector<MSAAPROPID> PropertiesOf(const Annotations& what, bool described)
{
    std::vector<MSAAPROPID> properties;
    if (*what.name)
        properties.push_back(PROPID_ACC_NAME);
    if (described)
        properties.push_back(PROPID_ACC_DESCRIPTION);
    if (what.liveRegion)
        properties.push_back(LiveSettingProperty);
    return properties;
}

void GiveDescription(IAccPropServices* services, HWND control, const std::wstring& description)
{
    const auto client = static_cast<DWORD>(OBJID_CLIENT);
    MSAAPROPID property = PROPID_ACC_DESCRIPTION;
    if (description.empty()) {
        if (const HRESULT result = services->ClearHwndProps(control, client, CHILDID_SELF, &property, 1); FAILED(result))
            Report(L"ClearHwndProps(description)", result);
    } else if (const HRESULT result =
                   services->SetHwndPropStr(control, client, CHILDID_SELF, property, description.c_str());
               FAILED(result)) {
        Report(L"SetHwndPropStr(description)", result);
    }
}

void Give(HWND control, const Annotated& annotated)
{
    IAccPropServices* services = Services();
    if (!services)
        return;
    const Annotations& what = annotated.what;
    const auto client = static_cast<DWORD>(OBJID_CLIENT);
    if (*what.name)
        if (const HRESULT result = services->SetHwndPropStr(control, client, CHILDID_SELF, PROPID_ACC_NAME, what.name);
            FAILED(result))
            Report(L"SetHwndPropStr(name)", result);
    if (!annotated.description.empty())
        GiveDescription(services, control, annotated.description);
    if (what.liveRegion) {
        VARIANT polite{};  // VT_EMPTY, then filled in: what VariantInit would do
        polite.vt = VT_I4;
        polite.lVal = Polite;
        if (const HRESULT result = services->SetHwndProp(control, client, CHILDID_SELF, LiveSettingProperty, polite);
            FAILED(result))
            Report(L"SetHwndProp(live setting)", result);
    }
}

void TakeBack(HWND control, const Annotated& annotated)
{
    IAccPropServices* services = Services();
    std::vector<MSAAPROPID> properties = PropertiesOf(annotated.what, !annotated.description.empty());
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
        Give(control, *annotated);
    } else if (message == WM_NCDESTROY) {
        if (annotated->given)
            TakeBack(control, *annotated);
        RemovePropW(control, AnnotatedProperty);
        RemoveWindowSubclass(control, AnnotateOnRequest, 0);
        delete annotated;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void Annotate(HWND control, Annotations annotations)
{
    if (PropertiesOf(annotations, *annotations.description).empty())
        return;
    auto* annotated = new Annotated{annotations, annotations.description};
    if (!SetWindowSubclass(control, AnnotateOnRequest, 0, reinterpret_cast<DWORD_PTR>(annotated))) {
        Report(L"SetWindowSubclass for the annotations", HRESULT_FROM_WIN32(GetLastError()));
        delete annotated;
        return;
    }
    SetPropW(control, AnnotatedProperty, annotated);  // for Describe
}

void Describe(HWND control, std::wstring description)
{
    auto* annotated = static_cast<Annotated*>(GetPropW(control, AnnotatedProperty));
    if (!annotated)
        return;
    if (annotated->description == description)
        return;
    annotated->description = std::move(description);
    if (annotated->given)  // else given when a client first asks
        if (IAccPropServices* services = Services())
            GiveDescription(services, control, annotated->description);
}

void Announce(HWND control)
{
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace quolmar
