// SPDX-License-Identifier: MIT
// Linked beside the Windows program's own start-up for the start-up benchmark:
// ends the program right after its first paint.
#include "FirstPaintExit.h"
