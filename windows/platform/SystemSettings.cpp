// SPDX-License-Identifier: MIT
#include "SystemSettings.h"

#include <windows.h>

namespace quolmar {

bool HighContrastOn()
{
    HIGHCONTRASTW contrast{sizeof contrast, 0, nullptr};
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

bool AnimationsOn()
{
    BOOL animations = TRUE;
    return !SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0) || animations;
}

}  // namespace quolmar
