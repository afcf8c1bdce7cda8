#!/usr/bin/env bash
# linked_folder_test.sh DRIVE: a link in place of a folder of the data folder, leading to a folder of the
# player's, is set aside at the start that meets it and never followed: nothing behind it is opened, made,
# changed or deleted, the saves and the probe of whether the folder can be written go to a real folder in its
# place, and the next start finds the level that was won.
set -euo pipefail
# The leak checker of a sanitized build cannot run in a process that strace traces.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tutorial=$(printf '%s\n' "await game_screen" "drop 0 4 0" "drop 1 4 1" "drop 2 5 1" autoplay "await win_screen")
echo '{"rate_us_enabled": 0}' >"$work/config.json"
run() { "$DRIVE" --data-dir "$work/data" --lang en --config "$work/config.json" "$@"; }
DRIVE=$1
run <<<"$tutorial" >/dev/null 2>&1
cp -a "$work/data" "$work/intact"
listing() { (cd "$1" && find . -printf '%p %y %s %T@\n' | sort); }
for folder in files files/save; do
  rm -rf "$work/data" "$work/theirs"
  cp -a "$work/intact" "$work/data"
  mv "$work/data/$folder" "$work/theirs"
  ln -s "$work/theirs" "$work/data/$folder"
  before=$(listing "$work/theirs")
  # The saves behind the link are not read, so the player starts anew.
  strace -f -qq -y -e trace=openat,open,openat2,unlink,unlinkat,rename,renameat,renameat2,mkdir,mkdirat \
    -o "$work/trace" "$DRIVE" --data-dir "$work/data" --lang en --config "$work/config.json" \
    <<<"$tutorial" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
  [[ $(listing "$work/theirs") == "$before" ]] || { echo "$folder: what the link leads to changed"; exit 1; }
  ! grep -F "$work/theirs" "$work/trace" || { echo "$folder: the link was followed"; exit 1; }
  [[ -L $work/data/$folder.aside1 && -d $work/data/$folder && ! -L $work/data/$folder ]] ||
    { echo "$folder: the link was not set aside"; exit 1; }
  [[ $(grep -c "The folder $work/data/$folder is no folder: a link is set aside as ${folder##*/}.aside1" "$work/log") == 1 ]] ||
    { echo "$folder: the link was not told of once"; cat "$work/log"; exit 1; }
  run <<<'await main_screen' >/dev/null 2>&1 || { echo "$folder: the won level was not kept"; exit 1; }
done
