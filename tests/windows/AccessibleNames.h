// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader reads of a window, through the two interfaces Windows
// screen readers use: MSAA (Active Accessibility) and UI Automation.
#include <windows.h>
#include <oleacc.h>

#include <string>

namespace driver {

struct Accessible {
    bool found = false;
    std::wstring name;
    long role = 0;
};

inline std::wstring TakeString(BSTR text)
{
    std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return taken;
}

inline Accessible FromAccessible(IAccessible* object, VARIANT child)
{
    Accessible read;
    if (!object)
        return read;
    read.found = true;
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(child, &name)))
        read.name = TakeString(name);
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(child, &role)) && role.vt == VT_I4)
        read.role = role.lVal;
    return read;
}

// A window's client object as MSAA gives it. __uuidof, not IID_IAccessible: in
// a static MinGW link that name is the import thunk, not the GUID.
inline Accessible ReadMsaa(HWND window)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return {};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Accessible read = FromAccessible(object, self);
    object->Release();
    return read;
}

// The object a WinEvent is about, as a screen reader reads it when the event comes.
inline Accessible ReadEvent(HWND window, LONG object, LONG child)
{
    IAccessible* accessible = nullptr;
    VARIANT which{};
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible,
                                         &which)))
        return {};
    Accessible read = FromAccessible(accessible, which);
    accessible->Release();
    return read;
}

// UI Automation's client, reduced to the two calls used here (MinGW-w64 10's
// headers do not declare it). The slots are those of UIAutomationClient.idl.
struct IUIAutomationElementCalls : IUnknown {
    virtual void STDMETHODCALLTYPE Slot3() = 0;  // SetFocus .. get_CurrentLocalizedControlType
    virtual void STDMETHODCALLTYPE Slot4() = 0;
    virtual void STDMETHODCALLTYPE Slot5() = 0;
    virtual void STDMETHODCALLTYPE Slot6() = 0;
    virtual void STDMETHODCALLTYPE Slot7() = 0;
    virtual void STDMETHODCALLTYPE Slot8() = 0;
    virtual void STDMETHODCALLTYPE Slot9() = 0;
    virtual void STDMETHODCALLTYPE Slot10() = 0;
    virtual void STDMETHODCALLTYPE Slot11() = 0;
    virtual void STDMETHODCALLTYPE Slot12() = 0;
    virtual void STDMETHODCALLTYPE Slot13() = 0;
    virtual void STDMETHODCALLTYPE Slot14() = 0;
    virtual void STDMETHODCALLTYPE Slot15() = 0;
    virtual void STDMETHODCALLTYPE Slot16() = 0;
    virtual void STDMETHODCALLTYPE Slot17() = 0;
    virtual void STDMETHODCALLTYPE Slot18() = 0;
    virtual void STDMETHODCALLTYPE Slot19() = 0;
    virtual void STDMETHODCALLTYPE Slot20() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentControlType(int* type) = 0;
    virtual void STDMETHODCALLTYPE Slot22() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentName(BSTR* name) = 0;
};
struct IUIAutomationCalls : IUnknown {
    virtual void STDMETHODCALLTYPE CompareElements() = 0;
    virtual void STDMETHODCALLTYPE CompareRuntimeIds() = 0;
    virtual void STDMETHODCALLTYPE GetRootElement() = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window, IUIAutomationElementCalls** element) = 0;
};
inline constexpr CLSID CuiAutomation{0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
inline constexpr IID IidUiAutomation{0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};

struct Automated {
    bool found = false;
    std::wstring name;
    int controlType = 0;
    HRESULT result = E_FAIL;  // of the name's reading
};

inline Automated ReadUia(HWND window)
{
    Automated read;
    IUIAutomationCalls* automation = nullptr;
    if (FAILED(CoCreateInstance(CuiAutomation, nullptr, CLSCTX_INPROC_SERVER, IidUiAutomation,
                                reinterpret_cast<void**>(&automation))))
        return read;
    IUIAutomationElementCalls* element = nullptr;
    if (SUCCEEDED(automation->ElementFromHandle(window, &element)) && element) {
        read.found = true;
        BSTR name = nullptr;
        read.result = element->get_CurrentName(&name);
        read.name = TakeString(name);
        element->get_CurrentControlType(&read.controlType);
        element->Release();
    }
    automation->Release();
    return read;
}

}  // namespace driver
