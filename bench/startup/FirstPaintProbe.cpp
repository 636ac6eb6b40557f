// SPDX-License-Identifier: MIT
// Linked beside the program's own main for the start-up benchmark: ends the
// program right after its first paint.
#include <QCoreApplication>

#include "FirstPaintExit.h"

static void ExitAfterFirstPaint()
{
    new FirstPaintExit(qApp);  // watches every object's events
}
Q_COREAPP_STARTUP_FUNCTION(ExitAfterFirstPaint)
