# Runs one end-to-end script: the game headless, in a fresh data folder, driven by the script.
# A script may name the exit code it expects with a line "# expect-exit N" (default 0), and text
# a file it wrote must hold with lines "# expect-in-file FILE TEXT" (or match, for values that come
# out of physics, with lines "# expect-match-in-file FILE REGEX", a CMake regular expression). It runs in the work folder, so
# relative files (state FILE) land there. A line "# data-fixture NAME" starts the game on a data
# folder copied from tests/e2e/fixtures/NAME/ (a save written as the older plain Data/GameSaves.json
# is read as a player's old save would be, and rewritten in the scrambled form). A line
# "# args ARG..." adds options to the game's command line (e.g. "# args --platform phone"). A line
# "# timeout SECONDS" gives a long script more than the 600 s a run may take.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
file(STRINGS "${SCRIPT}" fixture_line REGEX "^# data-fixture [A-Za-z0-9_-]+$")
if(fixture_line)
  string(REGEX REPLACE "^# data-fixture ([A-Za-z0-9_-]+)$" "\\1" fixture "${fixture_line}")
  get_filename_component(script_dir "${SCRIPT}" DIRECTORY)
  set(fixture_dir "${script_dir}/fixtures/${fixture}")
  if(NOT IS_DIRECTORY "${fixture_dir}")
    message(FATAL_ERROR "no fixture folder ${fixture_dir}")
  endif()
  file(COPY "${fixture_dir}/" DESTINATION "${WORK}/data")
endif()
file(STRINGS "${SCRIPT}" args_line REGEX "^# args [-A-Za-z0-9_ ]+$")
set(extra_args "")
if(args_line)
  string(REGEX REPLACE "^# args (.*)$" "\\1" args_text "${args_line}")
  separate_arguments(extra_args UNIX_COMMAND "${args_text}")
endif()
file(STRINGS "${SCRIPT}" expect_line REGEX "^# expect-exit [0-9]+")
set(expected 0)
if(expect_line)
  string(REGEX REPLACE "^# expect-exit ([0-9]+).*" "\\1" expected "${expect_line}")
endif()
file(STRINGS "${SCRIPT}" timeout_line REGEX "^# timeout [0-9]+$")
set(timeout 600)
if(timeout_line)
  string(REGEX REPLACE "^# timeout ([0-9]+)$" "\\1" timeout "${timeout_line}")
endif()
execute_process(
  COMMAND "${TORVANE}" --headless --data-dir "${WORK}/data" --seed 1 ${extra_args} --script "${SCRIPT}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  WORKING_DIRECTORY "${WORK}"
  TIMEOUT ${timeout})
if(NOT "${code}" STREQUAL "${expected}")
  message(FATAL_ERROR "exit code ${code}, expected ${expected}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
file(STRINGS "${SCRIPT}" file_checks REGEX "^# expect-in-file ")
foreach(check ${file_checks})
  string(REGEX REPLACE "^# expect-in-file ([^ ]+) (.*)$" "\\1" checked_file "${check}")
  string(REGEX REPLACE "^# expect-in-file ([^ ]+) (.*)$" "\\2" wanted "${check}")
  if(NOT EXISTS "${WORK}/${checked_file}")
    message(FATAL_ERROR "${checked_file} was not written\n--- stderr\n${err}")
  endif()
  file(READ "${WORK}/${checked_file}" content)
  string(FIND "${content}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${checked_file} does not hold ${wanted}:\n${content}")
  endif()
endforeach()
file(STRINGS "${SCRIPT}" match_checks REGEX "^# expect-match-in-file ")
foreach(check ${match_checks})
  string(REGEX REPLACE "^# expect-match-in-file ([^ ]+) (.*)$" "\\1" checked_file "${check}")
  string(REGEX REPLACE "^# expect-match-in-file ([^ ]+) (.*)$" "\\2" wanted "${check}")
  if(NOT EXISTS "${WORK}/${checked_file}")
    message(FATAL_ERROR "${checked_file} was not written\n--- stderr\n${err}")
  endif()
  file(READ "${WORK}/${checked_file}" content)
  if(NOT content MATCHES "${wanted}")
    message(FATAL_ERROR "${checked_file} does not match ${wanted}:\n${content}")
  endif()
endforeach()
