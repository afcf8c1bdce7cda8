#!/usr/bin/env bash
# files_read_once_test.sh SERVERS DRIVE GAME: each shipped file is opened once in a run. A new player of the
# build with features leaves the first level's tutorial, wins a level from the menu and sees its win screen,
# with the game's windows for phones and tablets loaded; and the game in a real window, under Xvfb, opens its
# icon and the splash's backdrop once, until the first level shows. The files opened are those that strace
# sees. Then the same player starts again, to the menu with the modules, and each file of the data folder
# that the modules and the game kept is opened once to be read.
servers_program=$1 drive=$2 game=$3
# shellcheck source=feature_run.sh
source "$(dirname "$0")/feature_run.sh"

for tool in strace Xvfb; do
  command -v $tool >/dev/null || fail "files_read_once_test.sh needs $tool (Debian: strace, xvfb)"
done
start_servers --fixed
# The leak checker of a sanitized build cannot run in a process that strace traces.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# opened_twice TRACE: the shipped files that the trace opens more than once, a line each.
opened_twice() {
  grep -v ENOENT "$1" | grep -o '"[^"]*/share/plumbay/[^"]*"' | sed 's|.*/share/plumbay/||; s|"$||' |
    sort | uniq -d
}

printf '%s\n' "await game_screen" "wait 1" back "await main_screen" "wait 2" "tap play" "await game_screen" \
  autoplay "await win_screen" "wait 2" |
  timeout 300 strace -f -qq -e trace=openat -o "$work/drive.trace" "$drive" --data-dir "$work/data" \
    --features "$work/features.json" --seed 1 >"$work/drive.log" 2>&1 || fail "The level could not be won"
twice=$(opened_twice "$work/drive.trace")
[[ -z $twice ]] || fail "Opened twice from the start to a win: $(echo $twice)"

# The returning player's start, as strace -y names each file that an open reached, wherever the path began.
printf '%s\n' "await main_screen" "wait 5" |
  timeout 300 strace -f -qq -y -e trace=openat -o "$work/again.trace" "$drive" --data-dir "$work/data" \
    --features "$work/features.json" --seed 1 >"$work/drive.log" 2>&1 || fail "The menu did not show again"
kept=$(cd "$work/data" && find . -type f | wc -l)
((kept > 20)) || fail "The first run kept only $kept files in its data folder"
twice=$(grep -v -e O_DIRECTORY -e O_WRONLY -e O_RDWR "$work/again.trace" |
  grep -oP "= [0-9]+<\Q$work/data/\E\K[^>]*" | sort | uniq -d |
  while read -r file; do [[ ! -f $work/data/$file ]] || echo "$file"; done)
[[ -z $twice ]] || fail "Read twice from the data folder at a start: $(echo $twice)"

# A real window until the first level's board is on the screen.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; kill "$servers" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 600); do [[ -s $work/display ]] && break; sleep 0.1; done
# The game writes its own process id, which ends it: ending strace would leave it running.
DISPLAY=:$(cat "$work/display") strace -f -qq -e trace=openat -o "$work/game.trace" \
  sh -c 'echo $$ >"$1"; shift; exec "$@"' sh "$work/game.pid" "$game" \
  --data-dir "$work/window" --features "$work/features.json" --seed 1 >"$work/terminal" 2>&1 &
traced=$!
for _ in $(seq 600); do grep -q 'screens/game/window.json' "$work/game.trace" 2>/dev/null && break; sleep 0.1; done
sleep 2
kill "$(cat "$work/game.pid")" 2>/dev/null || true
wait $traced 2>/dev/null || true
grep -q 'screens/game/window.json' "$work/game.trace" || fail "The window never showed the first level"
grep -q 'art/icon.png' "$work/game.trace" || fail "The window opened no icon"
twice=$(opened_twice "$work/game.trace")
[[ -z $twice ]] || fail "Opened twice in a window: $(echo $twice)"
echo "files_read_once_test: every shipped file was opened once, and each kept file once at a start"
