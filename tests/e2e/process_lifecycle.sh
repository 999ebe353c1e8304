#!/bin/sh
# The game as a process: a data folder that is a file or cannot be made, a second game on the same
# folder, temporaries of a killed write cleared at start, and SIGTERM during play saving first.
# usage: process_lifecycle.sh TORVANE WORK
set -u
TORVANE=$1
WORK=$2
rm -rf "$WORK"
mkdir -p "$WORK"
DATA="$WORK/data"
LOG="$DATA/Logs/torvane.log"
failed=0
check() {  # check DESCRIPTION COMMAND...
    what=$1
    shift
    if "$@"; then :; else
        echo "FAILED: $what"
        failed=1
    fi
}

# A data folder that is a file, or one that cannot be created: a clear message and exit 2.
: > "$WORK/a-file"
"$TORVANE" --headless --data-dir "$WORK/a-file" --frames 1 2> "$WORK/file.err"
check "a file as the data folder exits 2" test $? -eq 2
check "it says it is a file" grep -q "is a file, not a folder" "$WORK/file.err"
"$TORVANE" --headless --data-dir "$WORK/a-file/inside" --frames 1 2> "$WORK/create.err"
check "an impossible data folder exits 2" test $? -eq 2
check "it says it cannot be created" grep -q "cannot be created" "$WORK/create.err"

# Temporaries left by writers: one whose process has ended, one whose process runs (this shell).
sh -c 'exit 0' &
dead=$!
wait $dead
mkdir -p "$DATA/Data"
: > "$DATA/Data/gamesaves.trvn5.tmp.$dead.0"
: > "$DATA/Data/Settings.json.tmp.$$.0"

cat > "$WORK/play.script" <<'SCRIPT'
wait 13.5
click NextInfo
click NewGame
wait 10
expect-log START GAME!
wait 86400
SCRIPT
"$TORVANE" --headless --data-dir "$DATA" --seed 1 --script "$WORK/play.script" 2> "$WORK/first.err" &
first=$!
waited=0
until grep -q "START GAME!" "$LOG" 2>/dev/null; do
    if [ $waited -ge 1500 ] || ! kill -0 $first 2>/dev/null; then
        echo "FAILED: the first game never reached the town"
        kill -9 $first 2>/dev/null
        cat "$WORK/first.err" | tail -20
        exit 1
    fi
    sleep 0.2
    waited=$((waited + 1))
done
check "the ended writer's temporary is cleared" test ! -e "$DATA/Data/gamesaves.trvn5.tmp.$dead.0"
check "a running writer's temporary stays" test -e "$DATA/Data/Settings.json.tmp.$$.0"
# The new game wrote a fresh record; nothing of the play is saved yet.
check "no save of the play before the signal" sh -c "! grep -q 'Saving is done!' '$LOG'"
cp "$DATA/Data/gamesaves.trvn5" "$WORK/fresh.trvn5"

# A second game on the same folder is refused while the first runs.
"$TORVANE" --headless --data-dir "$DATA" --frames 1 2> "$WORK/second.err"
check "the second game exits 2" test $? -eq 2
check "it says another runs" grep -q "already running with the data folder" "$WORK/second.err"

# SIGTERM during play: the game saves, then ends by itself.
kill -TERM $first
wait $first
check "the signalled game exits 0" test $? -eq 0
check "it saved first" grep -q "GS - the game is closing; saving first" "$LOG"
check "the save was written" grep -q "Saved; quitting" "$LOG"
check "the save file holds the play" sh -c "! cmp -s '$WORK/fresh.trvn5' '$DATA/Data/gamesaves.trvn5'"
# The terminal shows the milestone without its markup; the file keeps it.
check "the terminal line is plain" grep -qx "Saving is done!" "$WORK/first.err"
check "the terminal has no tags" sh -c "! grep -q '<b>' '$WORK/first.err'"
check "the log file keeps the tags" grep -q "<b>Saving is done!</b>" "$LOG"

# Its lock went with it.
"$TORVANE" --headless --data-dir "$DATA" --frames 1 2> "$WORK/third.err"
check "a game after the first has ended starts" test $? -eq 0
exit $failed
