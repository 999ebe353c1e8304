# Runs one end-to-end script: the game headless, in a fresh data folder, driven by the script.
# A script may name the exit code it expects with a line "# expect-exit N" (default 0).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${SCRIPT}" expect_line REGEX "^# expect-exit [0-9]+")
set(expected 0)
if(expect_line)
  string(REGEX REPLACE "^# expect-exit ([0-9]+).*" "\\1" expected "${expect_line}")
endif()
execute_process(
  COMMAND "${TORVANE}" --headless --data-dir "${WORK}/data" --seed 1 --script "${SCRIPT}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 600)
if(NOT "${code}" STREQUAL "${expected}")
  message(FATAL_ERROR "exit code ${code}, expected ${expected}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
