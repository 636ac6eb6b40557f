// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include <initguid.h>
#include <oleacc.h>

namespace quolmar {

namespace {

// UI Automation's LiveSetting property, as MSAA property services take it, and
// its value "polite" (UIAutomationCore.h, Windows 8).
DEFINE_GUID(LiveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb);
constexpr LONG Polite = 1;

// Property services, or nothing where the system has none: the controls then
// say only what their own texts say.
IAccPropServices* Services()
{
    static IAccPropServices* services = [] {
        IAccPropServices* created = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    reinterpret_cast<void**>(&created))))
            return static_cast<IAccPropServices*>(nullptr);
        return created;
    }();
    return services;
}

}  // namespace

void SetAccessibleName(HWND control, const wchar_t* name, const wchar_t* description)
{
    IAccPropServices* services = Services();
    if (!services)
        return;
    if (*name)
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name);
    if (*description)
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                 description);
}

void MarkLiveRegion(HWND control)
{
    if (IAccPropServices* services = Services()) {
        VARIANT polite;
        VariantInit(&polite);
        polite.vt = VT_I4;
        polite.lVal = Polite;
        services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
    }
}

void Announce(HWND control)
{
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace quolmar
