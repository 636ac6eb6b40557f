// SPDX-License-Identifier: MIT
#pragma once
// What the driver changes inside the program's process: answers Windows would
// give a user who turned on high contrast and turned off animations, which
// Wine cannot give (its SPI_GETHIGHCONTRAST always answers off, and
// SPI_SETHIGHCONTRAST fails). The program's own import of
// SystemParametersInfoW is pointed at a few instructions that answer
// SPI_GETHIGHCONTRAST with HCF_HIGHCONTRASTON and SPI_GETCLIENTAREAANIMATION
// with FALSE, and pass every other question on to Windows.
#include <windows.h>

namespace driver {

class AccessibilitySettingsPatch {
public:
    // In the running program (its imports resolved); Applied() says whether it took.
    explicit AccessibilitySettingsPatch(HANDLE process);
    ~AccessibilitySettingsPatch();  // the program's import as it was
    AccessibilitySettingsPatch(const AccessibilitySettingsPatch&) = delete;
    AccessibilitySettingsPatch& operator=(const AccessibilitySettingsPatch&) = delete;

    bool Applied() const { return entry_ != nullptr; }

private:
    HANDLE process_;
    void* entry_ = nullptr;  // the import's slot in the program's memory
    ULONGLONG original_ = 0;
    void* answers_ = nullptr;
};

}  // namespace driver
