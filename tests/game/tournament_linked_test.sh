#!/usr/bin/env bash
# tournament_linked_test.sh SERVERS DRIVE: in the build with features, on the sample servers, a tournaments link
# handed over at the start opens the sample tournament, which still wants calibration games, on its calibration
# screen, under its tutorial the first time, and is reported as opened.
servers_program=$1 drive=$2
# shellcheck source=feature_run.sh
source "$(dirname "$0")/feature_run.sh"

start_servers

echo '{"rate_us_enabled": 0}' >"$work/config.json"
drive() {
  timeout 300 "$drive" --data-dir "$work/data" --config "$work/config.json" --features "$work/features.json" \
    "$@" >"$work/drive.log" 2>&1
}
# A new player's tutorial first, so that the next start opens on the menu, where links are taken.
printf '%s\n' "await game_screen" "wait 30" "drop 0 4 0" "drop 1 4 1" "drop 2 5 1" autoplay "await win_screen" \
  "tap menu" "await main_screen" | drive || fail "The tutorial could not be played"

link='game://tournaments'
# The calibration screen, with the tutorial over it the first time.
printf '%s\n' "await tournaments_tutorial_popup" "wait 1" |
  drive --deeplink "$link" --events "$work/events" ||
  fail "The link opened no calibration screen"
grep -q -F "tournaments_deeplink_opened	{\"link\":\"$link\"}" "$work/events" || fail "The opened link was not reported"
grep -q -F 'tournaments_screen	{"id":"Spring tournament","module_ver":"1.6.2","screen":"tr_calibration","placement":"deeplink"' \
  "$work/events" || fail "The calibration screen was not reported as opened from the link"
echo "A tournaments link opened the sample tournament's calibration screen"
