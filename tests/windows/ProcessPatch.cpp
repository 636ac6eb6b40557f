// SPDX-License-Identifier: MIT
#include "ProcessPatch.h"

#include <psapi.h>

#include <cstring>
#include <string>

namespace driver {

namespace {

// Copies one T out of the other process. It succeeds only when the whole object could be read, so
// callers may use `value` only after true. T has to be plain data, since its bytes are overwritten
// directly.
template <typename T>
bool Read(HANDLE process, ULONGLONG at, T& value)
{
    return ReadProcessMemory(process, reinterpret_cast<const void*>(at), &value, sizeof value, nullptr);
}

std::string ReadName(HANDLE process, ULONGLONG at)
{
    // Zero-filled, with the last byte never read into, so the result is terminated even when the
    // string is longer; anything past 63 characters is cut off.
    char name[64] = {};
    ReadProcessMemory(process, reinterpret_cast<const void*>(at), name, sizeof name - 1, nullptr);
    return name;
}

// The slot of user32's SystemParametersInfoW in the program's import table.
ULONGLONG FindImport(HANDLE process, ULONGLONG base)
{
    IMAGE_DOS_HEADER dos;
    IMAGE_NT_HEADERS64 nt;
    // Offsets in the headers are relative to the load address. The second read needs `e_lfanew`
    // from the first, so the order of the two matters.
    if (!Read(process, base, dos) || !Read(process, base + static_cast<ULONGLONG>(dos.e_lfanew), nt))
        return 0;
    const IMAGE_DATA_DIRECTORY imports = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // Import descriptors lie one after another; one with a zero Name ends the list.
    for (ULONGLONG at = base + imports.VirtualAddress;; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        IMAGE_IMPORT_DESCRIPTOR library;
        if (!Read(process, at, library) || !library.Name)
            return 0;
        if (_stricmp(ReadName(process, base + library.Name).c_str(), "user32.dll") != 0)
            continue;
        for (ULONGLONG i = 0;; ++i) {
            ULONGLONG named = 0;
            // The loader has replaced the FirstThunk entries with addresses, so names are looked
            // up through OriginalFirstThunk. The two arrays run in parallel with 8-byte entries: a
            // name found at i = 3 has its address slot at FirstThunk + 24.
            if (!Read(process, base + library.OriginalFirstThunk + i * 8, named) || !named)
                return 0;
            // An import by ordinal has no name to read, so the flag is tested first.
            if (!(named & IMAGE_ORDINAL_FLAG64) &&
                ReadName(process, base + named + offsetof(IMAGE_IMPORT_BY_NAME, Name)) == "SystemParametersInfoW")
                return base + library.FirstThunk + i * 8;
        }
    }
}

}  // namespace

// Redirects the program's import slot to a small stub written into its memory. `entry_` is set
// only once the slot has been redirected; after an earlier return the destructor has nothing to
// undo. The handle is kept, not closed here, so it must stay open as long as this object lives.
AccessibilitySettingsPatch::AccessibilitySettingsPatch(HANDLE process) : process_(process)
{
    HMODULE program = nullptr;
    DWORD needed = 0;
    if (!EnumProcessModules(process, &program, sizeof program, &needed) || !program)
        return;  // the first module is the program itself
    const ULONGLONG slot = FindImport(process, reinterpret_cast<ULONGLONG>(program));
    if (!slot || !Read(process, slot, original_))
        return;
    // x86-64: rcx = uiAction, r8 = pvParam.
    unsigned char code[] = {
        0x83, 0xF9, 0x42,                          // cmp ecx, SPI_GETHIGHCONTRAST
        0x75, 0x0E,                                // jne next
        0x41, 0xC7, 0x40, 0x04, 0x01, 0, 0, 0,     // mov dword [r8 + 4], HCF_HIGHCONTRASTON (dwFlags)
        0xB8, 0x01, 0, 0, 0,                       // mov eax, TRUE
        0xC3,                                      // ret
        0x81, 0xF9, 0x42, 0x10, 0, 0,              // next: cmp ecx, SPI_GETCLIENTAREAANIMATION
        0x75, 0x0D,                                // jne windows
        0x41, 0xC7, 0x00, 0, 0, 0, 0,              // mov dword [r8], FALSE
        0xB8, 0x01, 0, 0, 0,                       // mov eax, TRUE
        0xC3,                                      // ret
        0x48, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0,        // windows: mov rax, SystemParametersInfoW
        0xFF, 0xE0,                                // jmp rax
    };
    // The instruction bytes spell these constants out by hand.
    static_assert(SPI_GETHIGHCONTRAST == 0x42 && SPI_GETCLIENTAREAANIMATION == 0x1042 && HCF_HIGHCONTRASTON == 1);
    // The last 10 bytes are the 8-byte operand of `mov rax` and the 2-byte `jmp rax`, so the
    // address goes in at offset 42 of 52.
    std::memcpy(code + sizeof code - 10, &original_, sizeof original_);
    answers_ = VirtualAllocEx(process, nullptr, sizeof code, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE);
    if (!answers_ || !WriteProcessMemory(process, answers_, code, sizeof code, nullptr))
        return;
    // The stub is complete before the slot points to it, as the program may call through the slot
    // at any moment.
    FlushInstructionCache(process, answers_, sizeof code);
    DWORD protection = 0;
    auto* entry = reinterpret_cast<void*>(slot);
    const auto replacement = reinterpret_cast<ULONGLONG>(answers_);
    if (VirtualProtectEx(process, entry, sizeof replacement, PAGE_READWRITE, &protection) &&
        WriteProcessMemory(process, entry, &replacement, sizeof replacement, nullptr)) {
        VirtualProtectEx(process, entry, sizeof replacement, protection, &protection);
        entry_ = entry;
    }
}

// Puts the saved address back, so later calls go straight to the system again.
AccessibilitySettingsPatch::~AccessibilitySettingsPatch()
{
    if (entry_) {
        DWORD protection = 0;
        VirtualProtectEx(process_, entry_, sizeof original_, PAGE_READWRITE, &protection);
        WriteProcessMemory(process_, entry_, &original_, sizeof original_, nullptr);
        VirtualProtectEx(process_, entry_, sizeof original_, protection, &protection);
    }
    // The few instructions stay: the program may be inside them still.
}

}  // namespace driver
