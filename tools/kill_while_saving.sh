#!/usr/bin/env bash
# Kills a game in the middle of its saves, again and again, and checks each time that every slot still loads and holds
# either the game saved before or the one being saved.   usage: tools/kill_while_saving.sh [ROUNDS] [BUILD_FOLDER]
set -euo pipefail
trap 'echo "kill_while_saving: line $LINENO failed: $BASH_COMMAND" >&2' ERR
rounds=${1:-200}
savekill=$(readlink -f "${2:-build}")/savekill
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# The month of the last save that finished, from what `savekill loop` printed.
last_saved() { grep -o '[0-9]*$' "$folder/out" | tail -n 1; }

caught=0
for ((round = 1; round <= rounds; ++round)); do
    # Gone before the start, for the new program may take a while to empty it, and what it held is the last run's.
    rm -f "$folder/out"
    "$savekill" loop "$folder/data" >"$folder/out" 2>"$folder/err" &
    saver=$!
    # Wait for the first save of this run, then for a random moment that mostly falls within a later one.
    until grep -q saved "$folder/out" 2>/dev/null; do
        kill -0 "$saver" 2>/dev/null || { cat "$folder/err" >&2; exit 1; }
        sleep 0.01
    done
    sleep "0.0$((RANDOM % 100))"
    if compgen -G "$folder/data/*/.writ*" >/dev/null; then caught=$((caught + 1)); fi
    if ! kill -KILL "$saver" 2>/dev/null; then
        echo "round $round: the saving game stopped by itself" >&2
        cat "$folder/err" >&2
        exit 1
    fi
    wait "$saver" 2>/dev/null || true
    saved=$(last_saved)

    if ! "$savekill" check "$folder/data" >"$folder/slots"; then
        echo "round $round: a slot cannot be loaded" >&2
        cat "$folder/slots" >&2
        exit 1
    fi
    while read -r slot months; do
        if ((months != saved && months != saved + 1)); then
            echo "round $round: slot $slot holds month $months, but the last save was of month $saved" >&2
            exit 1
        fi
    done <"$folder/slots"
done
echo "$rounds kills, $caught of them with a save half written; every slot loaded as the old game or the new"
