// SPDX-License-Identifier: MIT
#include "WindowForm.h"

#include "Application.h"
#include "ControlWindows.h"

namespace quolmar {

void TWindowForm::Create(DWORD style, DWORD exStyle, HWND owner, HMENU menu)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = Application->Instance();
    windowClass.hIcon = LoadApplicationIcon(GetSystemMetrics(SM_CXICON), LR_SHARED);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = Window().name;
    windowClass.hIconSm = LoadApplicationIcon(GetSystemMetrics(SM_CXSMICON), LR_SHARED);
    RegisterClassExW(&windowClass);
    const RECT frame = OpeningFrame(style, exStyle, menu != nullptr);
    CreateWindowExW(exStyle, Window().name, Window().caption, style | WS_CLIPCHILDREN, frame.left, frame.top,
                    frame.right - frame.left, frame.bottom - frame.top, owner, menu, Application->Instance(), this);
    if (!Handle())
        return;
    CreateControls();
    Finish();
}

void TWindowForm::CreateControls()
{
    for (const ControlSpec* control : Controls()) {
        const ControlWindow child = WindowFor(*control);
        CreateWindowExW(0, child.windowClass, child.text.c_str(), child.style, 0, 0, 0, 0, Handle(),
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control->id)), Application->Instance(), nullptr);
    }
}

LRESULT CALLBACK TWindowForm::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        static_cast<TWindowForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)->Attach(window);
    auto* form = reinterpret_cast<TWindowForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (form && form->Message(message, wParam, lParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

bool TWindowForm::Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // The focus goes back where it was, as the dialog manager does for a dialog.
    if (message == WM_ACTIVATE) {
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(Handle(), focus))
                focus_ = focus;
        } else if (!HIWORD(wParam)) {
            HWND target = focus_ ? focus_ : GetNextDlgTabItem(Handle(), nullptr, FALSE);
            if (target)
                SetFocus(target);
            return true;
        }
        return false;
    }
    return TForm::Message(message, wParam, lParam, result);
}

}  // namespace quolmar
