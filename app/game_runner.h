#pragma once
#include "app/command_line.h"

// Starts the game with the given options and runs it to its end: in the window, or headless with
// --headless. Returns the process exit code: 0 done, 1 start-up failed, 2 bad command line or
// script, or no display for the window, 3 a script step failed, 4 the screenshot was not written.
int RunGame(const AppOptions& options);
