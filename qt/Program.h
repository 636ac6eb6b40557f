// SPDX-License-Identifier: MIT
#pragma once
// What this program asks of Qt around its application object.

// Before the application object: answers --help and --version (and exits), and
// sets how the windows scale on a scaled screen. Needs no display.
void PrepareProgram(int argc, char* argv[]);

// After it: the application icon, Qt's own texts in Simplified Chinese, the
// name the desktop knows the program by; and the scale variables back as the
// user set them, for the programs this one starts (a browser).
void DressProgram();
