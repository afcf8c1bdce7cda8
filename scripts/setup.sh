# Sourced by ./play, ./check and the scripts beside it, from the top of the repository.

# Installs those of the given packages that are missing, and says which.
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
  echo "Installing missing packages: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "Run this as root, or install sudo, to install them." >&2; return 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]: sets the machine up, builds, and leaves the build folder's name in $build_dir.
build() {
  local preset=$1 packages
  shift
  mapfile -t packages < <(grep -Ev '^(#|$)' scripts/packages.txt)
  install_packages "${packages[@]}"
  build_dir=build-$preset
  [[ $preset != release ]] || build_dir=build
  [[ -f $build_dir/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$build_dir" --target "${@:-all}"
}
