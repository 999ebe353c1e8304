#!/bin/sh
# Runs a program under a virtual X display (Xvfb, Mesa's software renderer) with SDL's dummy
# audio driver. Exit code 77 tells CTest the test was skipped: only when xvfb-run is missing.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (scripts/setup installs xvfb and xauth); skipping the window tests"
  exit 77
fi
export SDL_AUDIODRIVER=dummy
exec xvfb-run -a -s "-screen 0 1920x1200x24 -nolisten tcp" "$@"
