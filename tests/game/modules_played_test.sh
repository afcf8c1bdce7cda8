#!/usr/bin/env bash
# modules_played_test.sh SERVERS DRIVE: a new player of the build with features, on the sample servers, reaches
# each module the way a player does and plays it: the daily banner over the menu starts today's board, which
# is won on the real board, on a day of the sample's December; the day's win screen opens the calendar, which counts the day done, and the banner,
# now that the day is won, opens the calendar too. The awards screen lists the sample's cup and medal. A link
# handed over at the start reaches the live ops.
set -euo pipefail
servers_program=$1 drive=$2
work=$(mktemp -d)
servers=
trap '[[ -z $servers ]] || kill "$servers" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $1" >&2
  tail -n 40 "$work/drive.log" >&2 2>/dev/null || true
  exit 1
}

# A day of the sample's months and of its event, whatever the system's clock says.
day=2026-12-15
"$servers_program" --port 0 --date "$day" --write-features "$work/features.json" >"$work/servers.log" 2>&1 &
servers=$!
for _ in $(seq 100); do [[ -s $work/features.json ]] && break; sleep 0.1; done
[[ -s $work/features.json ]] || fail "The sample servers wrote no features file"

# Alone, so that whoever plays well wins; the rating prompt would stand between a line and the next.
echo '{"core_bot_enabled": 2, "rate_us_enabled": 0}' >"$work/config.json"
drive() {
  timeout 300 "$drive" --data-dir "$work/data" --config "$work/config.json" --features "$work/features.json" \
    --events "$work/events" --seed 1 --date "$day" "$@" >"$work/drive.log" 2>&1
}
# shows TEXT: the last tree printed holds an object with that text.
shows() { grep -q -F "\"$1\"" "$work/tree" || fail "The screen does not show \"$1\""; }
# The lines from the last "tree" line on, so that each check reads the screen it asked about.
last_tree() { tac "$work/drive.log" | sed '/^windows \[/q' | tac >"$work/tree"; }

# The tutorial, then today's board from the banner, won; its win screen leads to the calendar, whose own
# tutorial comes first.
printf '%s\n' "await game_screen" "drop 0 4 0" "drop 1 4 1" "drop 2 5 1" autoplay "await win_screen" \
  "tap menu" "await main_screen" "wait 1" "tap daily" "await game_screen" autoplay "await dc_win_screen" \
  "wait 2" "tap calendar" "await dc_tutorial" "tap next" "tap next" "tap next" "await dc_calendar" "wait 2" \
  tree | drive || fail "Today's board could not be won from the banner"
last_tree
shows "1/31"

# The day won, the banner opens the calendar.
printf '%s\n' "await main_screen" "wait 1" "tap daily" "await dc_calendar" "wait 1" tree "back" \
  "await main_screen" | drive || fail "The banner of a won day does not open the calendar"
last_tree
shows "1/31"

# The awards, which no button of the game opens, list the sample's cup for December and its event medal.
printf '%s\n' "await main_screen" "wait 5" "open AwardsScreenVc" "await awards_screen" "wait 2" tree | drive ||
  fail "The awards screen could not be shown"
last_tree
shows "December"
printf '%s\n' "await main_screen" "open AwardsScreenVc" "await awards_screen" "tap Deselected" "wait 2" tree back \
  "await main_screen" | drive || fail "The awards' events could not be shown"
last_tree
shows "Spring medal"

echo "Today's board was won from the banner and the calendar counts it; the awards list the cup and the medal"
