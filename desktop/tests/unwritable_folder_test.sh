#!/usr/bin/env bash
# unwritable_folder_test.sh DRIVE: a player who cannot write the data folder is told at the start, on standard
# error and on the first screen, that progress cannot be saved, where and why; the card goes when closed and
# does not come back in that run, and no message of the storage gives a reason that is not the real one.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
chmod 755 "$work"
chmod 555 "$work/data"
player=()
# The superuser writes anywhere while it may override permissions, so it plays without that right. It stays
# itself, so it still reaches the game wherever the game lies.
((EUID != 0)) || player=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
# A new player's first screen is the tutorial's level; the card is not shown again on the menu after it.
script='await game_screen
wait 1
tree
tap close
wait 1
tree
autoplay
wait 3
tap menu
await main_screen
wait 1
tree'
said=$("${player[@]}" "$1" --data-dir "$work/data" --lang en <<<"$script" 2>&1)
[[ $said == *"Progress cannot be saved: the data folder $work/data cannot be written ($work/data: Permission denied)."* ]]
[[ $said != *"No such file"* ]]
card="\"The data folder $work/data cannot be written (Permission denied). You can play, but nothing of the game is kept.\""
[[ $(grep -c -F "$card" <<<"$said") == 1 ]]
[[ $(grep -c -F '"Progress cannot be saved"' <<<"$said") == 1 ]]
