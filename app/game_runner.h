#pragma once
#include "app/command_line.h"

// Starts the game with the given options and runs it to its end. Returns the process exit code:
// 0 done, 1 start-up failed, 2 bad command line or script, 3 a script step failed.
int RunGame(const AppOptions& options);
