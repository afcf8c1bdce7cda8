# Sourced by ./play, ./check and the scripts beside it, from the top of the repository.

# packages play|check: the packages that the game needs, or with check also those of the tests and tools.
packages() {
  awk -v part="$1" '/^\[[a-z]+\]$/ { taken = $0 == "[play]" || part == "check"; next }
    taken && !/^(#|$)/' scripts/packages.txt
}

# Installs those of the given packages that are missing, and says which. Without the rights to, it says what to
# run instead, and fails.
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Plumbay needs your system's equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if (($(id -u) != 0)); then
    if ! command -v sudo >/dev/null; then
      cat >&2 <<END
These packages are missing: ${missing[*]}
Only root can install them, and there is no sudo. As root, run
  apt-get install --no-install-recommends ${missing[*]}
then $0 again.
END
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# set_up play|check: installs what is missing of that part's packages.
set_up() {
  local needed
  mapfile -t needed < <(packages "$1")
  install_packages "${needed[@]}"
}

# configure <preset> ON|OFF: the preset's build folder, configured with the tests or without, unless it already
# has what is asked; its name is left in $build_dir. A folder made without the tests takes them on when asked
# for, and one made with them keeps them.
configure() {
  local preset=$1 tests=$2
  build_dir=build-$preset
  [[ $preset != release ]] || build_dir=build
  if [[ -f $build_dir/build.ninja ]]; then
    [[ $tests == OFF ]] && return
    grep -qx 'PLUMBAY_TESTS:BOOL=ON' "$build_dir/CMakeCache.txt" && return
  fi
  cmake --preset "$preset" -DPLUMBAY_TESTS:BOOL="$tests" --log-level=WARNING >/dev/null
}

# build <preset> [target...]: sets the machine up for everything, builds with the tests, and leaves the build
# folder's name in $build_dir.
build() {
  local preset=$1
  shift
  set_up check
  configure "$preset" ON
  cmake --build "$build_dir" --target "${@:-all}"
}

# build_game: sets the machine up for playing only, and builds the game in the release build folder.
build_game() {
  set_up play
  configure release OFF
  cmake --build "$build_dir" --target plumbay
}
