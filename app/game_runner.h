#pragma once
#include "app/command_line.h"

// Starts the game with the given options and runs it to its end: in the window, or headless with
// --headless. Returns the process exit code: 0 done, 1 start-up failed, 2 bad command line or
// script, no display for the window, a data folder that is a file or cannot be created, or one
// another game is running with, 3 a script step failed, 4 the screenshot was not written.
// SIGTERM, SIGINT, SIGHUP and closing the window during play save the game first, then end the
// run (exit code 0); a second signal ends it at once.
int RunGame(const AppOptions& options);
