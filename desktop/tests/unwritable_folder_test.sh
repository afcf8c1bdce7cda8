#!/usr/bin/env bash
# unwritable_folder_test.sh DRIVE: a player who cannot write the data folder is told at the start that
# progress cannot be saved, where and why, and no message of the storage gives a reason that is not the real one.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
chmod 755 "$work"
player=()
if ((EUID == 0)); then
  # The superuser may write anywhere, so the game runs as nobody, who may not write a folder of root's.
  player=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work")
else
  chmod 555 "$work/data"
fi
said=$(echo "wait 1" | "${player[@]}" "$1" --data-dir "$work/data" 2>&1)
[[ $said == *"Progress cannot be saved: the data folder $work/data cannot be written ($work/data: Permission denied)."* ]]
[[ $said != *"No such file"* ]]
