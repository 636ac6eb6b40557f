// SPDX-License-Identifier: MIT
#pragma once
// The application object: its title, its message loop, and modal windows.

#include <windows.h>

#include <string>
#include <vector>

namespace quolmar {

class TApplication {
public:
    // The common controls and the DPI the windows scale to (the manifest asks
    // for per-monitor awareness).
    void Initialize(HINSTANCE instance);

    void SetTitle(std::wstring title) { title_ = std::move(title); }
    const std::wstring& Title() const { return title_; }
    HINSTANCE Instance() const { return instance_; }

    // The forms whose keys the dialog manager handles (Tab, Return, Esc).
    void AddForm(HWND form) { forms_.push_back(form); }

    // Until Terminate; returns the exit status.
    int Run();
    // Until `window` is hidden or the program terminates, with its owner
    // disabled meanwhile. False if the program is terminating.
    bool RunModal(HWND window);
    // Closes a modal window: its owner takes input again, and the activation.
    void EndModal(HWND window);
    void Terminate() { PostQuitMessage(0); }

private:
    void Dispatch(MSG& message);

    HINSTANCE instance_ = nullptr;
    std::wstring title_;
    std::vector<HWND> forms_;
};

extern TApplication* Application;

}  // namespace quolmar
