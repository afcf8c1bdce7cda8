#!/usr/bin/env bash
# check_after_play_test.sh SOURCE: the game's build as ./play plans it, on a machine that has neither ccache nor
# mold yet, keeps every command of it once ./check has installed them and takes the tests on: what ./play built
# is not built again.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# configure ARGUMENTS...: the folder configured, or the log shown.
configure() {
  cmake -S "$1" -B "$work/build" "${@:2}" --log-level=ERROR >"$work/log" 2>&1 || { cat "$work/log" >&2 && exit 1; }
}
# Out of sight of the search for programs, the system's folders lack ccache and mold; what the build needs
# from them besides is named.
configure "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMBAY_TESTS=OFF \
  -DCMAKE_IGNORE_PATH="/usr/local/sbin;/usr/local/bin;/usr/sbin;/usr/bin;/sbin;/bin" \
  -DCMAKE_MAKE_PROGRAM="$(command -v ninja)" -DCMAKE_C_COMPILER="$(command -v cc)" \
  -DCMAKE_CXX_COMPILER="$(command -v c++)" -DRSVG_CONVERT="$(command -v rsvg-convert)" \
  -DPKG_CONFIG_EXECUTABLE="$(command -v pkg-config)"
ninja -C "$work/build" -t commands plumbay >"$work/played"
grep -q 'desktop/main.cpp' "$work/played"
configure "$1" -UCMAKE_IGNORE_PATH -DPLUMBAY_TESTS=ON
ninja -C "$work/build" -t commands plumbay >"$work/checked"
diff "$work/played" "$work/checked" >&2 || { echo "FAILED: ./check changes the commands that ./play ran" >&2 && exit 1; }
