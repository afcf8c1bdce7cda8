#!/usr/bin/env bash
# setup_test.sh SOURCE: ./play asks only for the game's packages and builds it without the tests; ./check asks
# for the rest and builds with them. A user who cannot install is told what is missing and what to run, and
# nothing is tried. The system's tools are stand-ins that note what they were asked.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/scripts" "$work/bin"
cp "$1/play" "$1/check" "$work/repo"
cp "$1/scripts/setup.sh" "$1/scripts/packages.txt" "$work/repo/scripts"
for tool in bash awk grep cat dirname env nproc mkdir touch chmod; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done
stand_in() { printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/bin/$1" && chmod +x "$work/bin/$1"; }
# A package is installed once apt-get has installed it.
stand_in dpkg-query 'grep -qxF "${@: -1}" "$WORK/installed" 2>/dev/null && echo installed || true'
stand_in apt-get 'echo "apt-get $*" >>"$WORK/asked"
[[ $1 != install ]] || printf "%s\n" "${@:5}" >>"$WORK/installed"'
stand_in sudo 'echo sudo >>"$WORK/asked" && "$@"'
stand_in id 'echo "$USER_ID"'
stand_in ctest 'true'
# Configuring leaves the cache's word on the tests; building the game leaves a game that says it ran.
stand_in cmake 'echo "cmake $*" >>"$WORK/asked"
if [[ $1 == --preset ]]; then
  mkdir -p build && touch build/build.ninja
  tests=${2#-DPLUMBAY_TESTS:BOOL=} && echo "PLUMBAY_TESTS:BOOL=$tests" >build/CMakeCache.txt
else
  mkdir -p build/bin && printf "#!/usr/bin/env bash\necho the game ran\n" >build/bin/plumbay && chmod +x build/bin/plumbay
fi'
export WORK=$work

# run USER_ID COMMAND: with the stand-ins, what is asked of them is left in $asked, what is said in $said.
run() {
  rm -f "$work/asked"
  local status=0
  said=$(cd "$work/repo" && USER_ID=$1 PATH=$work/bin ./"$2" 2>&1) || status=$?
  asked=$(cat "$work/asked" 2>/dev/null || true)
  return $status
}
installed() { grep "^apt-get install" <<<"$asked" | tr ' ' '\n' | grep -v '^-' | tail -n +3 | sort || true; }
fail() { echo "FAILED: $*" >&2 && echo "$said" >&2 && exit 1; }
readonly tools_and_tests="clang-19 clang-tidy-19 clang-format-19 libclang-rt-19-dev libgtest-dev libgmock-dev
libbenchmark-dev libcpp-httplib-dev strace xvfb jq"

# A user without sudo, on a machine without a package: nothing is tried, and both say what to run.
rm "$work/bin/sudo"
for command in play check; do
  ! run 1000 $command || fail "./$command went on without its packages"
  [[ -z $asked ]] || fail "./$command tried: $asked"
  ! grep -q '^Installing' <<<"$said" || fail "./$command says it installs"
  grep -q '^These packages are missing: .*libsdl2-dev' <<<"$said" || fail "./$command does not name what is missing"
  grep -qE '^  apt-get install .*libsdl2-dev' <<<"$said" || fail "./$command does not say what to run"
  grep -q "^then ./$command again" <<<"$said" || fail "./$command does not say how to go on"
done
stand_in sudo 'echo sudo >>"$WORK/asked" && "$@"'

run 1000 play || fail "./play, with sudo"
[[ $said == *"the game ran"* ]] || fail "./play did not run the game"
grep -q '^sudo$' <<<"$asked" || fail "./play installed without sudo"
game_packages=$(installed)
grep -qx libsdl2-dev <<<"$game_packages" && grep -qx g++ <<<"$game_packages" || fail "./play left out the game's"
for package in $tools_and_tests; do
  ! grep -qx "$package" <<<"$game_packages" || fail "./play installed $package"
done
grep -q -- "--preset release -DPLUMBAY_TESTS:BOOL=OFF" <<<"$asked" || fail "./play configured: $asked"

# As root, the rest; the game's build folder takes on the tests.
run 0 check || fail "./check, as root"
[[ $asked != *sudo* ]] || fail "./check used sudo as root"
for package in $tools_and_tests; do grep -qx "$package" <<<"$(installed)" || fail "./check left out $package"; done
[[ -z $(comm -12 <(installed) <(echo "$game_packages")) ]] || fail "./check installed the installed again"
grep -q -- "--preset release -DPLUMBAY_TESTS:BOOL=ON" <<<"$asked" || fail "./check configured: $asked"
[[ -z $(comm -23 <(grep -Ev '^(#|$|\[)' "$1/scripts/packages.txt" | sort) <(sort "$work/installed")) ]] ||
  fail "some packages are installed by neither"

# With everything there, ./play asks for nothing and keeps the tests that the folder has.
run 1000 play || fail "./play, once set up"
[[ $asked == "cmake --build build --target plumbay" ]] || fail "./play, once set up, asked: $asked"
