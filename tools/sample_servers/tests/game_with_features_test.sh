#!/usr/bin/env bash
# game_with_features_test.sh SERVERS DRIVE: the game started with the features file that the sample servers
# write plugs the feature modules in on a new user's data folder: the awards manager syncs with its two
# servers, the daily challenge fetches its month packs, the live ops their configuration and the tournaments
# log the player in and fetch the tournament's bundle. A link handed over reaches the live ops once the menu
# shows. The shipped launch, on the same folder, asks none of them and offers the link to no feature.
set -euo pipefail
servers_program=$1 drive=$2
work=$(mktemp -d)
servers=
trap '[[ -z $servers ]] || kill "$servers" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$1" >&2; cat "$work/servers.log" "$work/drive.log" >&2 2>/dev/null || true; exit 1; }

"$servers_program" --port 0 --write-features "$work/features.json" >"$work/servers.log" 2>&1 &
servers=$!
for _ in $(seq 600); do [[ -s $work/features.json ]] && break; sleep 0.1; done
[[ -s $work/features.json ]] || fail "The sample servers wrote no features file"

asked() { grep -c -F "$1" "$work/servers.log" || true; }
# The servers print what they were asked every fifth of a second.
until_asked() {
  for _ in $(seq 600); do (($(asked "$1") >= $2)) && return; sleep 0.1; done
  fail "The sample servers were not asked for $1"
}
echo '{"rate_us_enabled": 0}' >"$work/config.json"
drive() { timeout 120 "$drive" --data-dir "$work/data" --config "$work/config.json" "$@"; }
# The new player's tutorial, then the menu.
play() {
  printf '%s\n' "await game_screen" "wait 30" "drop 0 4 0" "drop 1 4 1" "drop 2 5 1" autoplay "await win_screen" \
    "tap menu" "await main_screen" | drive "$@"
}
link='game://liveops?eventid=1'
# A link the live ops were offered is reported as such.
offered() { grep -c -F "liveops_deeplink	{\"url\":\"$link\"" "$1" || true; }

play --features "$work/features.json" >"$work/drive.log" 2>&1 || fail "The game with features failed"
until_asked "awards: GET /awards/profile/api/v1/awards" 1
until_asked "awards: POST /awards/api/v1/awards" 1
until_asked "tournaments: POST /tournaments/2.0" 1
until_asked "assets: GET /cdn/tournaments" 1
until_asked "daily challenge: GET /dc/api/v1/dc-content" 1
until_asked "content: GET /cdn/packs/dc/" 2
until_asked "live ops: GET /liveops/api/v1/event" 1

# The first run's last requests may be printed after it has ended: wait until none is still coming, a second
# without a new line, up to a minute.
answered() { grep -c ': ' "$work/servers.log"; }
until_printed() {
  local still=0
  before=$(answered)
  for _ in $(seq 300); do
    sleep 0.2
    if (($(answered) == before)); then ((++still < 5)) || return 0; else still=0 before=$(answered); fi
  done
}
until_printed
printf '%s\n' "wait 6" |
  drive --features "$work/features.json" --deeplink "$link" --events "$work/events" >"$work/drive.log" 2>&1 ||
  fail "The game with features failed on a link"
(($(offered "$work/events") == 1)) || fail "The link was not offered to the live ops"
until_printed

printf '%s\n' "await main_screen" "wait 2" | drive --deeplink "$link" --events "$work/shipped_events" \
  >"$work/drive.log" 2>&1 || fail "The shipped launch failed"
sleep 0.5
(($(answered) == before)) || fail "The shipped launch asked a feature's server"
(($(offered "$work/shipped_events") == 0)) || fail "The shipped launch offered a link to the live ops"
echo "The game with features synced its awards, fetched the months and the events, logged in to the tournaments" \
  "and offered a link to the live ops"
