// SPDX-License-Identifier: MIT
#pragma once
// GoogleTest 1.12 under MinGW's win32 thread model before GCC 13, which has no
// std::mutex: GoogleTest is built for one thread (GTEST_IS_THREADSAFE=0, set
// with this header), and its Windows death tests, which it cannot leave out on
// MinGW, get the handle holder it declares only for threads. No test here is a
// death test; this only lets GoogleTest compile.
#include <windows.h>

namespace testing::internal {

class AutoHandle {
public:
    using Handle = void*;
    AutoHandle() = default;
    explicit AutoHandle(Handle handle) : handle_(handle) {}
    AutoHandle(const AutoHandle&) = delete;
    AutoHandle& operator=(const AutoHandle&) = delete;
    ~AutoHandle() { Reset(); }

    Handle Get() const { return handle_; }
    void Reset() { Reset(INVALID_HANDLE_VALUE); }
    void Reset(Handle handle)
    {
        if (handle_ == handle)
            return;
        if (handle_ && handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace testing::internal
