#!/usr/bin/env bash
# own_folders_test.sh DRIVE: a scripted run that draws and plays writes into its data folder only, and leaves the
# home folder and the user's data, configuration and cache folders as they were.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/data" "$work/config" "$work/cache"
unset MESA_SHADER_CACHE_DIR MESA_SHADER_CACHE_DISABLE
# The drawing compiles every shader of the board and the tutorial's hand.
printf '%s\n' "await game_screen" "wait 3" "drop 0 4 0" "wait 2" "shot $work/run/board.png" |
  HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    timeout 120 "$1" --data-dir "$work/run/data"
[[ -s $work/run/board.png && -d $work/run/data/files ]]
written=$(find "$work/home" "$work/data" "$work/config" "$work/cache" -mindepth 1)
[[ -z $written ]] || { echo "written outside the run's folders:" >&2 && echo "$written" >&2 && exit 1; }
