# Sourced by the scripts that play the build with features: a work folder that goes at the end, with the
# sample servers, which start_servers starts on a free port with the given options and waits for, writing the
# game's features file; fail names what went wrong, with the end of the last run's log (and of its terminal
# output, where a script keeps that in "$work/terminal").
set -euo pipefail
work=$(mktemp -d)
servers=
trap '[[ -z $servers ]] || kill "$servers" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $1" >&2
  tail -n 40 "$work/drive.log" >&2 2>/dev/null || true
  [[ ! -s $work/terminal ]] || tail -n 40 "$work/terminal" >&2
  exit 1
}
start_servers() {
  "$servers_program" --port 0 "$@" --write-features "$work/features.json" >"$work/servers.log" 2>&1 &
  servers=$!
  for _ in $(seq 600); do [[ -s $work/features.json ]] && break; sleep 0.1; done
  [[ -s $work/features.json ]] || fail "The sample servers wrote no features file"
}
# start_alone_in_december: the servers on a day of the sample's months and of its event, whatever the system's
# clock says, which $day keeps; and a configuration in which the player is alone, so that whoever plays well
# wins, with no rating prompt to stand between a line and the next.
start_alone_in_december() {
  day=2026-12-15
  start_servers --date "$day"
  echo '{"core_bot_enabled": 2, "rate_us_enabled": 0}' >"$work/config.json"
}
