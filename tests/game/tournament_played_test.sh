#!/usr/bin/env bash
# tournament_played_test.sh SERVERS DRIVE: a new player of the build with features, on the sample servers
# alone, plays ten levels, the tutorial first. Each won level's result counts as a game of the tournament,
# which wants ten before it places the player; then the menu's banner shows the player's score and opens the
# leaderboards, where the player's row carries it among the sample's rivals. Nothing of the session is a
# line on the terminal.
servers_program=$1 drive=$2
# shellcheck source=feature_run.sh
source "$(dirname "$0")/feature_run.sh"

start_alone_in_december
drive() {
  timeout 300 "$drive" --data-dir "$work/data" --config "$work/config.json" --features "$work/features.json" \
    --date "$day" "$@" >"$work/drive.log" 2>"$work/terminal"
  [[ ! -s $work/terminal ]] || fail "The session wrote to the terminal: $(head -3 "$work/terminal")"
}
# The servers print what they were asked every fifth of a second.
results() { grep -c "tournaments: POST .*, with the result of" "$work/servers.log" || true; }
until_results() {
  for _ in $(seq 600); do (($(results) >= $1)) && return; sleep 0.1; done
  fail "The tournament has $(results) results, not $1"
}

printf '%s\n' "await game_screen" "drop 0 4 0" "drop 1 4 1" "drop 2 5 1" autoplay "await win_screen" \
  "tap menu" "await main_screen" | drive --seed 1 || fail "The tutorial could not be played"
# Only a won level is a game of the tournament; a lost one is played again, with other deals. The tenth
# game's win screen lies under the word that the player has joined the boards, so no level awaits it.
for attempt in $(seq 20); do
  (($(results) < 10)) || break
  played=$(results)
  printf '%s\n' "await main_screen" "wait 1" "tap play" "await game_screen" autoplay "wait 6" |
    drive --seed "$attempt" || fail "A level could not be played"
  for _ in $(seq 20); do (($(results) > played)) && break; sleep 0.1; done
done
until_results 10
printf '%s\n' "await main_screen" "wait 3" tree "tap tournaments_banner" "await tournaments_tutorial_popup" \
  "tap next" "tap next" "tap next" "await tournaments_leaderboards" "wait 2" tree | drive ||
  fail "Ten won levels did not lead to the leaderboards"

# The banner's score, then the player's row on the boards.
score=$(grep -o '"Score: [0-9,]*"' "$work/drive.log" | tail -1 | grep -o '[0-9,]*[0-9]')
[[ -n $score && $score != 0 ]] || fail "The banner shows no score of the player's"
tac "$work/drive.log" | sed '/^windows \[/q' | tac >"$work/boards"
# The player's row is the one picked out by its selector.
own=$(sed -n '/ Selector \[/,/ Score \[/p' "$work/boards" | grep -o 'Score \[.*' | grep -o '"[0-9,]*"' | tr -d '"')
[[ -n $own ]] || fail "The leaderboards have no row of the player's"
[[ $own == "$score" ]] || fail "The player's row carries $own, not the banner's $score"
(($(grep -c ' Row \[' "$work/boards") == 6)) || fail "The leaderboards do not hold the player and the five rivals"
grep -q -F '"2,480"' "$work/boards" || fail "The leaderboards do not show the sample's first rival"
echo "Ten won levels put the player on the tournament's leaderboards with $score, among its rivals," \
  "and wrote nothing to the terminal"
