#!/usr/bin/env bash
# first_time_told_test.sh SERVERS DRIVE: a new player's first start in the build with features, on the sample
# servers, is killed as soon as a copy of the preferences holds the flag that the tournament was told of as new,
# or the state that the event has started; the next start tells of each that the killed run had not told of,
# so that each is told once in all. A kill that falls in the few milliseconds between an event's line and the
# write that notes it as told, which a busy machine can stretch, tells it once more: that is the one double
# allowed, and only for an event that the killed run had told of.
servers_program=$1 drive=$2
# shellcheck source=feature_run.sh
source "$(dirname "$0")/feature_run.sh"

start_alone_in_december
readonly script='await game_screen
wait 5'
readonly start=("$drive" --data-dir "$work/data" --config "$work/config.json" --features "$work/features.json"
  --events "$work/events" --date "$day")
# told NAME: how often the events of this player tell of it.
told() { grep -c -P "^$1\t" "$work/events" || true; }

# What a copy holds once each is kept: in the preferences the modules' records are texts of JSON.
readonly flags=('NewTournamentEventSend\\+":true' '\\+"State\\+":20')
readonly kept=("the flag that the tournament was told of" "the event's start")
for round in 1 2 3 4 5 6; do
  flag=${flags[round % 2]} what=${kept[round % 2]}
  rm -rf "$work/data" "$work/events"
  mkdir -p "$work/data"
  # Started as itself, so that the kill ends the game.
  "${start[@]}" <<<"$script"$'\nwait 600' >"$work/drive.log" 2>&1 &
  game=$!
  # Looked for as fast as the shell can, since the killed run may tell of it a few milliseconds later.
  until grep -q -s -E "$flag" "$work/data"/preferences.json_back*; do
    kill -0 $game 2>/dev/null || fail "Round $round: the first start ended before a copy held $what"
  done
  kill -KILL $game
  wait $game 2>/dev/null || true
  killed_told="$(told tournaments_new) $(told liveops_start)"
  killed_lines=$(cat "$work/events" 2>/dev/null || true)
  timeout 300 "${start[@]}" <<<"$script" >"$work/drive.log" 2>&1 || fail "Round $round: the start after the kill failed"
  for event in tournaments_new liveops_start; do
    before=$(grep -c -P "^$event\t" <<<"$killed_lines" || true)
    (($(told $event) == 1 || (before == 1 && $(told $event) == 2))) ||
      fail "Round $round, killed once $what was kept (having told of tournaments_new and liveops_start $killed_told times): $event was told $(told $event) times in all"
  done
done
echo "Six first starts killed as a first-time event's flag was kept told each of those events once"
