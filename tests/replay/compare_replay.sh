#!/bin/sh
# Replays a recording headless and compares the end with what the session that made it wrote
# beside it: RECORDING.events (its event log, one JSON line a record) line for line, and
# RECORDING.prefs (its stored preferences as `brindlecourt prefs dump` prints them) when there.
#
#   compare_replay.sh BRINDLECOURT RECORDING WORK_DIR
set -eu
game=$1 recording=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
"$game" replay "$recording" --events "$work/replayed.events" --data "$work/data" >"$work/replay.out"
tail -n 1 "$work/replay.out"
diff -u "$recording.events" "$work/replayed.events"
echo "event logs: identical ($(wc -l <"$work/replayed.events") lines)"
if [ -f "$recording.prefs" ]; then
    "$game" prefs dump --data "$work/data" >"$work/replayed.prefs"
    diff -u "$recording.prefs" "$work/replayed.prefs"
    echo "stored preferences: identical"
fi
