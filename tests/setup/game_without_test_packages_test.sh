#!/usr/bin/env bash
# game_without_test_packages_test.sh SOURCE: the game configures and plans its build as ./play makes it, on a
# machine without the test framework, the loopback servers' library and the benchmarks.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# pkg-config that knows no cpp-httplib.
printf '#!/usr/bin/env bash\nfor a; do [[ $a != cpp-httplib* ]] || exit 1; done\nexec pkg-config "$@"\n' \
  >"$work/pkg-config"
chmod +x "$work/pkg-config"
cmake -S "$1" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMBAY_TESTS=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DPKG_CONFIG_EXECUTABLE="$work/pkg-config" --log-level=ERROR >"$work/log" 2>&1 || { cat "$work/log" >&2 && exit 1; }
commands=$(ninja -C "$work/build" -t commands plumbay)
grep -q 'desktop/main.cpp' <<<"$commands"
! grep -Ei 'gtest|gmock|httplib|benchmark' <<<"$commands"
