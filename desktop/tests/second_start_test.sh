#!/usr/bin/env bash
# second_start_test.sh PROGRAM: starting the game again on the folder of a running copy calls that copy's
# window forward and ends well, and once the copy is closed the next start has the folder to itself.
set -euo pipefail
work=$(mktemp -d)
first=
trap '[[ -z $first ]] || kill "$first" 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen
game() { timeout 60 "$1" --data-dir "$work/data" "${@:2}"; }
holds_folder() { ! flock -n "$work/data" true 2>/dev/null; }
until_held() { for _ in $(seq 600); do holds_folder && return; sleep 0.1; done; false; }

mkdir "$work/data"  # Or flock would make it a file.
for round in 1 2; do
  "$1" --data-dir "$work/data" >"$work/first.out" 2>&1 &
  first=$!
  until_held
  said=$(game "$1")
  [[ $said == "plumbay: Plumbay already runs on the data folder $work/data: its window is brought to the front." ]]
  kill -TERM "$first"
  wait "$first"
  first=
  ! grep -q "already running" "$work/first.out"
done
