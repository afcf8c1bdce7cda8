#!/usr/bin/env bash
# window_shapes_test.sh SERVERS DRIVE: the build with features, on the sample servers, in windows from very
# tall to very wide on a phone and a tablet. At each shape a new player goes through the first level, its win,
# the menu, today's board won, the calendar, the awards, the event's map and, from the card on a level's win,
# the tournament, and a month on the postcard; each of these screens is read from the tree that plumbay-drive
# prints. The menu's picture is left out where it would be too small to be made out. Each screen fills the window's height, so that no margin lies above or below it; its top bar keeps
# to the top and its bottom bar to the bottom, within 30 % of the screen's shorter side; and no button that
# takes taps lies over another, but for one that is a ground under others, holding them whole and half as
# large again, and for a level's preview, which pops over the postcard. The calendar shows its weekday names
# at every shape, over the middles of their columns. A tablet shows the awards as a sheet in the middle of
# the screen, with no bar at its top.
servers_program=$1 drive=$2
# shellcheck source=feature_run.sh
source "$(dirname "$0")/feature_run.sh"

start_alone_in_december
postcard_day=2027-01-15

# The screens of each run in the order that their trees are printed, each with the objects of its top and its
# bottom bar, those of a phone only after "phone-", and the buttons left out of the check for overlaps.
december=(
  "first level: top=back,settings bottom=PlayerHand"
  "its win: bottom=menu"
  "menu: top=settings bottom=live_ops_banner seen=Island"
  "today's win: bottom=calendar"
  "calendar: top=previous bottom=Strip weekdays"
  "awards: phone-top=Header,done"
  "event map: top=Back,Info"
  "tournament: top=back,info"
)
january=("postcard: top=back,info bottom=play over=Preview")
december_script=(
  "await game_screen" "wait 1" tree autoplay "await win_screen" "wait 2" tree "tap menu" "await main_screen" "wait 2"
  tree "tap daily" "await game_screen" autoplay "await dc_win_screen" "wait 2" tree "tap calendar"
  "await dc_tutorial" "tap next" "tap next" "tap next" "await dc_calendar" "wait 1" tree back "await main_screen"
  "open AwardsScreenVc" "await awards_screen" "wait 2" tree back "await main_screen" "wait 3" "link game://liveops"
  "await event_tutorial_popup" "tap Next" "tap Next" "tap Next" "await event_screen" "wait 1" tree back
  "await main_screen" "tap play" "await game_screen" autoplay "await win_screen" "wait 2" "tap SeeAll" "wait 1"
  "tap next" "tap next" "tap next" "wait 1" tree
)
january_script=(
  "await game_screen" autoplay "await win_screen" "tap menu" "await main_screen" "wait 3" "link game://liveops"
  "await event_tutorial_popup" "tap Next" "tap Next" "tap Next" "await event_screen" "wait 1" tree
)

# check WIDTH HEIGHT SCREEN...: reads the trees of standard input, split at their "windows" roots, and prints
# a line for each fault.
check() {
  awk -v width="$1" -v height="$2" -v screens="$(printf '%s\n' "${@:3}")" '
    function fault(text) { print "  " where ": " text; faults++ }
    function top(r) { return y[r] + h[r] }
    function reach(list, edge, band,   names, i, r, found) {
      split(list, names, ",")
      for (i in names) {
        found = 0
        for (r = 1; r <= n; r++) {
          if (name[r] != names[i]) continue
          found = 1
          if (edge == "top" && screen_h - top(r) > band)
            fault(names[i] " stands " screen_h - top(r) " below the top")
          if (edge == "bottom" && y[r] > band) fault(names[i] " stands " y[r] " above the bottom")
        }
        if (!found) fault("shows no " names[i])
      }
    }
    function holds(a, b) { return x[a] <= x[b] && y[a] <= y[b] && x[a] + w[a] >= x[b] + w[b] && top(a) >= top(b) }
    function overlaps(   a, b, ground, other) {
      for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++) {
        if (!button[a] || !button[b]) continue
        # Rectangles are printed to the pixel, so an overlap of one pixel is two that touch.
        if (x[a] + 1 >= x[b] + w[b] || x[b] + 1 >= x[a] + w[a] || y[a] + 1 >= top(b) || y[b] + 1 >= top(a)) continue
        if (w[a] * h[a] >= w[b] * h[b]) { ground = a; other = b } else { ground = b; other = a }
        if (holds(ground, other) && 2 * w[ground] * h[ground] >= 3 * w[other] * h[other]) continue
        if (index("," over ",", "," name[a] ",") || index("," over ",", "," name[b] ",")) continue
        fault(name[a] " [" x[a] " " y[a] " " w[a] "x" h[a] "] and " name[b] " [" x[b] " " y[b] " " w[b] "x" h[b] "] overlap")
      }
    }
    # Each weekday name over the middle of its column, the week of row 2 being whole in any month.
    function weekdays(   r, labels, days, i) {
      for (r = 1; r <= n; r++) {
        if (name[r] == "DayShort") labels[++i] = x[r] + w[r] / 2
        if (name[r] == "Row2") row2 = 1
        else if (name[r] ~ /^Row[0-9]/) row2 = 0
        if (row2 && (name[r] == "StarDay" || name[r] == "ImageDay")) days[++d] = x[r] + w[r] / 2
      }
      if (i != 7 || d != 7) { fault("shows " i + 0 " weekday names over " d + 0 " days"); return }
      for (i = 1; i <= 7; i++) {
        if (labels[i] - days[i] > 2 || days[i] - labels[i] > 2)
          fault("weekday " i " stands at " labels[i] ", its column at " days[i])
      }
    }
    # A picture is either left out or large enough to be made out.
    function seen(picture, least,   r) {
      for (r = 1; r <= n; r++) {
        if (name[r] == picture && h[r] < least) fault(picture " is shown only " h[r] " high")
      }
    }
    function finish(   i, part, band) {
      if (!count) return
      where = width "x" height " " expected[count]
      sub(/:.*/, "", where)
      if (screen_w * height > 1.01 * screen_h * width)
        fault("the " screen_w "x" screen_h " screen leaves margins above and below")
      band = 0.3 * (screen_w < screen_h ? screen_w : screen_h)
      split(expected[count], parts, " ")
      device = parts[1]
      over = ""
      for (i in parts) if (parts[i] ~ /^over=/) over = substr(parts[i], 6)
      for (i in parts) {
        part = parts[i]
        if (device == "phone") sub(/^phone-/, "", part)
        if (part ~ /^top=/) reach(substr(part, 5), "top", band)
        if (part ~ /^bottom=/) reach(substr(part, 8), "bottom", band)
        if (part == "weekdays") weekdays()
        if (part ~ /^seen=/) seen(substr(part, 6), 0.1 * (screen_w < screen_h ? screen_w : screen_h))
      }
      overlaps()
      n = 0; d = 0; row2 = 0
    }
    BEGIN { total = split(screens, expected, "\n") }
    /^windows \[/ {
      finish(); count++
      gsub(/[][]/, ""); split($4, size, "x"); screen_w = size[1]; screen_h = size[2]
    }
    count && match($0, /^ *[^ ]+ \[-?[0-9]+ -?[0-9]+ [0-9]+x[0-9]+\]/) {
      line = substr($0, 1, RLENGTH); gsub(/[][]/, "", line); split(line, field, " ")
      n++; name[n] = field[1]; x[n] = field[2]; y[n] = field[3]
      split(field[4], size, "x"); w[n] = size[1]; h[n] = size[2]
      button[n] = $NF == "button"
    }
    END {
      finish()
      if (count != total) { where = width "x" height; fault("printed " count + 0 " trees of " total) }
      exit faults > 0
    }'
}

# play DEVICE WIDTHxHEIGHT DAY LINE...: the lines in a new data folder, in a window of that shape.
play() {
  rm -rf "$work/data"
  printf '%s\n' "window ${2/x/ }" "${@:4}" |
    timeout 300 "$drive" --device "$1" --data-dir "$work/data" --config "$work/config.json" \
      --features "$work/features.json" --seed 1 --date "$3" >"$work/drive.log" 2>&1
}

# shapes DEVICE WIDTHxHEIGHT...: each shape played and checked in a new data folder.
shapes() {
  local device=$1 shape status=0
  for shape in "${@:2}"; do
    play "$device" "$shape" "$day" "${december_script[@]}" ||
      fail "The $device at $shape could not be played in December"
    check "${shape%x*}" "${shape#*x}" "${december[@]/#/$device }" <"$work/drive.log" >>"$work/faults" || status=1
    play "$device" "$shape" "$postcard_day" "${january_script[@]}" ||
      fail "The $device at $shape could not be played in January"
    check "${shape%x*}" "${shape#*x}" "${january[@]/#/$device }" <"$work/drive.log" >>"$work/faults" || status=1
  done
  return $status
}

: >"$work/faults"
status=0
shapes phone 200x1000 280x1000 540x1170 1000x600 1600x400 || status=1
shapes tablet 200x1000 280x1000 768x1024 1100x1000 1200x700 1600x400 || status=1
if ((status)); then
  echo "FAILED: screens that do not fit their windows:" >&2
  cat "$work/faults" >&2
  exit 1
fi
echo "Every screen fills its window's height, with its bars at the top and the bottom and no button over another," \
  "and the calendar's weekday names over their columns, on a phone and a tablet from very tall to very wide"
