#!/usr/bin/env bash
# outside_input_test.sh SERVERS DRIVE: in the build with features, on the sample servers, what comes from outside
# the game cannot stop it. A very long link handed over at the start is dropped, and the game plays on; a
# damaged stored record of the events is set aside beside the store, reported, and read as none, at every start.
servers_program=$1 drive=$2
# shellcheck source=feature_run.sh
source "$(dirname "$0")/feature_run.sh"

# A day of the sample's event, whatever the system's clock says.
day=2026-12-15
start_servers --date "$day" --fixed

echo '{"rate_us_enabled": 0}' >"$work/config.json"
drive() {
  rm -f "$work/events"
  timeout 300 "$drive" --data-dir "$work/data" --config "$work/config.json" --features "$work/features.json" \
    --events "$work/events" --date "$day" "$@" >"$work/drive.log" 2>&1
}
to_menu() { printf '%s\n' "await main_screen" "wait 2" | drive "$@"; }
# A new player's tutorial first, so that the next start opens on the menu, where links are taken, and the
# events have written their records.
printf '%s\n' "await game_screen" "wait 30" "drop 0 4 0" "drop 1 4 1" "drop 2 5 1" autoplay "await win_screen" \
  "tap menu" "await main_screen" "wait 2" | drive || fail "The tutorial could not be played"
cp -a "$work/data" "$work/played"
# The preferences are a ring of copies, each after a line of check, and the newest holds them. An edit leaves
# them as one plain file, the form before the ring, which the store takes up when the ring holds no copy.
prefs() { tail -n +2 "$(ls -t "$work/data"/preferences.json_back* | head -1)"; }
edit_prefs() {
  prefs | sed "$1" >"$work/plain"
  rm -f "$work/data"/preferences.json_back*
  mv "$work/plain" "$work/data/preferences.json"
}
grep -q '^ "liveops_state_2.3": ' <(prefs) || fail "The events kept no state record"

long="game://tournaments?x=$(head -c 110000 /dev/zero | tr '\0' a)"
to_menu --deeplink "$long" || fail "A long link stopped the game"
grep -q 'link of 110021 characters' "$work/drive.log" || fail "The long link was not named in the log"

# A state record that does not read, twice: neither start stops, and each sets it aside and reports it.
for start in 1 2; do
  edit_prefs 's|^\( "liveops_state_2.3": \)".*"\(,\?\)$|\1"{\\"Events\\":[{\\"Uid\\":\\"x\\"}]}"\2|'
  to_menu || fail "Start $start with a damaged state record stopped"
  grep -q -F '"liveops_state_2.3.Unreadable": "{\"Events\":[{\"Uid\":\"x\"}]}"' <(prefs) ||
    fail "The damaged state record was not set aside"
  grep -q -F '"object":"liveops_state_2.3"' "$work/events" || fail "The damaged state record was not reported"
done

# A common record with one finished event that does not read is kept beside the new one, and reported.
rm -rf "$work/data" && cp -a "$work/played" "$work/data"
grep -q -E 'StartEventState\\":[1-9]' <(prefs) || fail "The common record does not hold the start event's state"
edit_prefs 's|\\"FinishedEvents\\":\[\]|\\"FinishedEvents\\":[{\\"EventId\\":5,\\"State\\":\\"x\\"}]|'
to_menu || fail "A damaged common record stopped the game"
grep '^ "LiveOps.CommonProgress.Unreadable": ' <(prefs) | grep -q -F '{\"EventId\":5,\"State\":\"x\"}' ||
  fail "The damaged common record was overwritten unkept"
grep -q -F '"object":"LiveOps.CommonProgress"' "$work/events" || fail "The damaged common record was not reported"
echo "A long link and damaged event records left the game playing, the records kept aside and reported"
