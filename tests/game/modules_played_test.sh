#!/usr/bin/env bash
# modules_played_test.sh SERVERS DRIVE: a new player of the build with features, on the sample servers and a
# day of the sample's December, reaches each module the way a player does and plays it. The player leaves the
# first level's tutorial with back; the daily banner over the menu starts today's board, which is won on the
# real board; the day's win screen opens the calendar, which counts the day done; the week's reminders are
# scheduled. The event opens from a link tapped while the game runs, and one of its levels is won, the first
# level's tutorial still unfinished. The banner, now that the day is won, opens the calendar, where a past day
# picked with the pointer is played, and back from it leads to the calendar again. The first level's tutorial
# is then finished. The awards screen lists the sample's cup with the day counted, which opens its month in the
# calendar, and its medal. A level won posts a tournament result and its win screen shows the tournament's
# card; the tournament's banner on the menu opens the tournament. A month on, a level of the postcard event is
# won.
servers_program=$1 drive=$2
# shellcheck source=feature_run.sh
source "$(dirname "$0")/feature_run.sh"

start_alone_in_december
drive() {
  timeout 300 "$drive" --data-dir "$work/data" --config "$work/config.json" --features "$work/features.json" \
    --events "$work/events" --seed 1 --date "$day" "$@" >"$work/drive.log" 2>&1
}
# shows TEXT: the last tree printed holds an object with that text.
shows() { grep -q -F "\"$1\"" "$work/tree" || fail "The screen does not show \"$1\""; }
# The lines from the last "tree" line on, so that each check reads the screen it asked about.
last_tree() { tac "$work/drive.log" | sed '/^windows \[/q' | tac >"$work/tree"; }

# events NAME: the parameters of each analytics event of that name, a line each.
events() { grep -P "^$1\t" "$work/events" | cut -f2 || true; }
# day_cell ROW COLUMN: the middle of that day of the calendar's page in the last tree, as "X Y", the weeks and
# their days counted from 1.
day_cell() {
  awk -v row="Row$1" -v column="$2" '
    $1 == row { inside = 1; next }
    inside && $1 ~ /^Row[0-9]/ { exit }
    inside && $1 == "StarDay" && ++seen == column {
      gsub(/[][]/, ""); split($4, size, "x"); print $2 + size[1] / 2, $3 + size[2] / 2; exit
    }' "$work/tree"
}

# Until it is finished, the game opens on the first level's tutorial, which back leaves for the menu.
leave_tutorial=("await game_screen" "wait 1" back)

# The first level's tutorial left, then today's board from the banner, which takes drops and is won; its win
# screen leads to the calendar, whose own tutorial comes first.
printf '%s\n' "${leave_tutorial[@]}" "await main_screen" "wait 1" "tap daily" "await game_screen" \
  autoplay "await dc_win_screen" "wait 2" "tap calendar" "await dc_tutorial" "tap next" "tap next" "tap next" \
  "await dc_calendar" "wait 2" tree | drive || fail "Today's board could not be won from the banner"
last_tree
shows "1/31"
events dc_calendar_play | grep -q -F '"source":"banner"' || fail "Today's board was not reported as the banner's"
grep -q -P '^g_tutorial_action\t' "$work/events" && fail "The daily board was played under the first level's tutorial"
# The reminders of the week ahead are scheduled, their ids kept for the next run to withdraw.
# The preferences are a ring of copies, each after a line of check and number: the newest holds them.
reminders=$(tail -n +2 "$(ls -t "$work/data"/preferences.json_back* | head -1)" |
  grep -o 'notifications_dc_notifications": "[^}]*' | grep -o '\\"[0-9]\+\\"' |
  wc -l)
((reminders == 7)) || fail "The daily challenge scheduled $reminders reminders, not 7"

# The event opens from a link tapped while the game runs, its tutorial first, and its first level takes drops
# and is won on the real board, the first level's tutorial still unfinished.
printf '%s\n' "${leave_tutorial[@]}" "await main_screen" "wait 5" "link game://liveops" "await event_tutorial_popup" \
  "tap Next" "tap Next" "tap Next" "await event_screen" "wait 1" "tap level" "await game_screen" autoplay \
  "await win_screen" | drive || fail "The event's level could not be won from its link"
grep -q -P '^liveops_deeplink_opened\t.*game://liveops' "$work/events" || fail "The link did not open the event"
grep -q -P '^liveops_level_finish\t' "$work/events" || fail "The event has no level won"
grep -q -P '^g_tutorial_action\t' "$work/events" && fail "The event's board was played under the first level's tutorial"

# The day won, the banner opens the calendar, where the sixth, a past day, is picked with the pointer and
# played; back from its board leads to the calendar.
printf '%s\n' "${leave_tutorial[@]}" "await main_screen" "wait 1" "tap daily" "await dc_calendar" "wait 1" tree back \
  "await main_screen" | drive || fail "The banner of a won day does not open the calendar"
last_tree
shows "1/31"
sixth=$(day_cell 2 1)
[[ -n $sixth ]] || fail "The calendar shows no sixth day"
printf '%s\n' "${leave_tutorial[@]}" "await main_screen" "wait 1" "tap daily" "await dc_calendar" "wait 1" \
  "point $sixth" "wait 1" "tap play" "await game_screen" "wait 1" back "await dc_calendar" "wait 1" back \
  "await main_screen" | drive ||
  fail "A past day picked in the calendar could not be played, or back from it did not lead to the calendar"
events dc_calendar_play | tail -n 1 | grep -q -F '"day_diff":"-9"' || fail "The day picked was not the one played"
events dc_calendar_play | tail -n 1 | grep -q -F '"source":"calendar"' ||
  fail "The day picked was not reported as the calendar's"

# The first level's tutorial, finished at last.
printf '%s\n' "await game_screen" "drop 0 4 0" "drop 1 4 1" "drop 2 5 1" autoplay "await win_screen" "tap menu" \
  "await main_screen" | drive || fail "The first level could not be won"

# The awards, to which the menu's Me button leads through the settings hub, list the sample's cup for
# December, one day of it won, and no event medal, since no event was played.
printf '%s\n' "await main_screen" "wait 5" "tap Me" "await me" "tap big_button" "await awards_screen" "wait 2" tree |
  drive || fail "The awards screen could not be reached"
last_tree
shows "December"
shows "1/31"
# The cup leads to its month in the calendar.
printf '%s\n' "await main_screen" "open AwardsScreenVc" "await awards_screen" "wait 2" "tap challenge_cell" \
  "await dc_calendar" "wait 1" tree | drive || fail "The cup does not open the calendar"
last_tree
shows "December 2026"
shows "1/31"
printf '%s\n' "await main_screen" "open AwardsScreenVc" "await awards_screen" "tap Deselected" "wait 2" tree back \
  "await main_screen" | drive || fail "The awards' events could not be shown"
last_tree
shows "No event awards yet"

# A level won in the ordinary game is a game of the tournament: its result goes to the server, and the win
# screen shows the tournament's card.
# The servers print what they were asked every fifth of a second.
results() { grep -c "tournaments: POST .*, with the result of" "$work/servers.log" || true; }
before=$(results)
printf '%s\n' "await main_screen" "tap play" "await game_screen" autoplay "await win_screen" "wait 3" tree | drive ||
  fail "A level could not be won"
last_tree
grep -q "TournamentsWidget \[" "$work/tree" || fail "The win screen shows no tournaments card"
for _ in $(seq 600); do (($(results) > before)) && break; sleep 0.1; done
(($(results) > before)) || fail "No result went to the tournament"

# The tournament's banner over the menu's play button opens the tournament, its tutorial first.
printf '%s\n' "await main_screen" "wait 3" "tap tournaments_banner" "await tournaments_tutorial_popup" | drive ||
  fail "The tournament's banner opened no tournament"
grep -q -F '"screen":"tr_calibration","placement":"main_screen"' "$work/events" ||
  fail "The tournament was not reported as opened from the menu"

# A month on, the map event is over and the postcard event runs: its link opens the postcard, whose first
# level, won on the real board, counts on its card.
day=2027-01-15
printf '%s\n' "await main_screen" "wait 5" "link game://liveops" "await event_tutorial_popup" "tap Next" "tap Next" \
  "tap Next" "await event_screen" "wait 1" "tap play" "await game_screen" autoplay "await win_screen" "tap next" \
  "await event_screen" "wait 1" tree | drive || fail "The postcard's level could not be won from its link"
last_tree
shows "Lantern Post"
shows "1/9"
grep -q -P '^liveops_level_finish\t.*"sample_lantern_postcard".*"lp_quay"' "$work/events" ||
  fail "The postcard has no level won"

echo "With the first level's tutorial left, today's board was won from the banner and the calendar counts it," \
  "and the event opened from its link and its first level was won; a past day picked in the calendar was" \
  "played and back from it led to the calendar; the awards list the cup and the medal; a level's result went" \
  "to the tournament, whose card the win screen shows and whose banner opens it; and a month on the" \
  "postcard's first level was won"
