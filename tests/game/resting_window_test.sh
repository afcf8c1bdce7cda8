#!/usr/bin/env bash
# resting_window_test.sh GAME: the game in a real window, under its own Xvfb, answers at once after a rest.
# The menu is left alone until the loop sleeps, the pointer moves onto Play, which wakes it, and Play is
# clicked: the level starts well within a second. In a second run the pointer wakes the resting menu and
# SIGTERM follows: the process ends as soon. A loop that slept on after the pointer woke it took many seconds
# for either. Input goes through XTest, as a player's does.
game=$1
# Its work folder and fail, without the servers.
# shellcheck source=feature_run.sh
source "$(dirname "$0")/feature_run.sh"
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || fail "resting_window_test.sh needs $tool (Debian: xvfb, xdotool)"
done

# Long enough for the menu to come to rest and the loop to fall asleep, whatever the load.
rest_seconds=6
# The answer's limit. Woken, the loop answers in a few frames and a level's loading, which a busy machine can
# stretch to a second or two; asleep at the menu, with nothing due, it waits a minute at a time for the window
# system. So the limit lies far from both.
answer_ms=10000

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill ${game_pid:-} $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 600); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY

# running PID: whether the process runs still; one that has ended stays a zombie until it is waited for.
running() { [[ -e /proc/$1 && $(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) != Z ]]; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# wait_for_line PATTERN FILE SECONDS [COUNT]: whether FILE holds COUNT lines (1) matching PATTERN within
# SECONDS.
wait_for_line() {
  local lines
  for _ in $(seq $(($3 * 100))); do
    lines=$(grep -c "$1" "$2" 2>/dev/null) || true
    ((${lines:-0} >= ${4:-1})) && return 0
    sleep 0.01
  done
  return 1
}

# open_menu RUN: starts the game in a folder of its own and leaves the first level's tutorial for the menu;
# sets $game_pid and $window.
open_menu() {
  local run=$work/$1
  mkdir -p "$run"
  "$game" --data-dir "$run/data" --events "$run/events" --seed 1 >"$work/terminal" 2>&1 &
  game_pid=$!
  wait_for_line g_tutorial_display "$run/events" 60 || fail "The first level's tutorial never showed"
  window=$(xdotool search --name '^Plumbay$' | head -n 1)
  [[ -n $window ]] || fail "No window"
  # The tutorial takes the back key once its first hint has come in.
  xdotool mousemove --window "$window" 10 10
  for _ in $(seq 10); do
    xdotool key Escape
    wait_for_line '"screen":"main_screen"' "$run/events" 3 && break
  done
  grep -q '"screen":"main_screen"' "$run/events" || fail "The back key did not reach the menu"
  sleep $rest_seconds
}

# wake_on_play: moves the pointer onto Play, at the bottom of the menu, which wakes the resting loop.
wake_on_play() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 83 / 100))
  sleep 0.3
}

open_menu click
wake_on_play
clicked=$(now_ms)
xdotool click 1
# The first level's tutorial started one.
wait_for_line g_game_start "$work/click/events" 30 2 || fail "Play was not answered within 30 s"
started=$(now_ms)
kill "$game_pid"
wait "$game_pid" || true
((started - clicked < answer_ms)) || fail "The level started $((started - clicked)) ms after the click"

open_menu quit
wake_on_play
asked=$(now_ms)
kill -TERM "$game_pid"
for _ in $(seq 3000); do
  running "$game_pid" || break
  sleep 0.01
done
ended=$(now_ms)
kill -KILL "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
((ended - asked < answer_ms)) || fail "The game ended $((ended - asked)) ms after SIGTERM"
echo "resting_window_test: a click at rest took $((started - clicked)) ms, SIGTERM $((ended - asked)) ms"
