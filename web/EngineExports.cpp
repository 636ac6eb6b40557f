// SPDX-License-Identifier: MIT
// The engine as the page calls it: plain functions over two names written into
// the module's memory as UTF-16 code units, as JavaScript holds them, and what
// a press shows read back one field at a time, so that the page knows no layout.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "HeartAnimation.h"
#include "Press.h"

namespace {

using quolmar::NameCapacity;
char16_t names[2][NameCapacity];

quolmar::Press pressed{quolmar::PressOutcome::EmptyName, {}, {}, {}, false, false};
std::int32_t heartTicks;  // since the press that last started the heart over

}  // namespace

extern "C" {

// Where the page writes name 0 or name 1, and how many code units fit.
__attribute__((export_name("name_buffer"))) char16_t* NameBuffer(int which)
{
    return names[which != 0];
}

__attribute__((export_name("name_capacity"))) std::size_t NameBufferCapacity()
{
    return NameCapacity;
}

// A press of the button with the two names written, of these lengths in code
// units; what it shows is read with the functions after it, each text as
// UTF-16 code units (not terminated) and its length.
__attribute__((export_name("press"))) void PressFor(std::size_t length1, std::size_t length2)
{
    const auto view = [](int which, std::size_t length) {
        return std::u16string_view(names[which], length < NameCapacity ? length : NameCapacity);
    };
    pressed = quolmar::PressButton(view(0, length1), view(1, length2));
    if (pressed.heartRestarted)
        heartTicks = 0;
}

// The empty-name message, or none.
__attribute__((export_name("press_message"))) const char16_t* PressMessage()
{
    return pressed.message.data();
}

__attribute__((export_name("press_message_length"))) std::size_t PressMessageLength()
{
    return pressed.message.size();
}

// The result line's text.
__attribute__((export_name("press_text"))) const char16_t* PressText()
{
    return pressed.text.data();
}

__attribute__((export_name("press_text_length"))) std::size_t PressTextLength()
{
    return pressed.text.size();
}

// The result line's working, or none.
__attribute__((export_name("press_working"))) const char16_t* PressWorking()
{
    return pressed.working.data();
}

__attribute__((export_name("press_working_length"))) std::size_t PressWorkingLength()
{
    return pressed.working.size();
}

// Whether the heart is shown (where it was last) or hidden.
__attribute__((export_name("press_heart_shown"))) int PressHeartShown()
{
    return pressed.heartShown;
}

// The heart's tick, and where a tick takes it from `left`: its new left. Its
// count of ticks is kept here, started over by the press that shows it.
__attribute__((export_name("heart_interval_ms"))) std::int32_t HeartIntervalMs()
{
    return static_cast<std::int32_t>(quolmar::HeartTickInterval.count());
}

__attribute__((export_name("heart_next"))) std::int32_t HeartNext(std::int32_t left)
{
    const quolmar::HeartPosition next = quolmar::NextHeartPosition({left, heartTicks});
    heartTicks = next.ticks;
    return next.left;
}

}  // extern "C"
