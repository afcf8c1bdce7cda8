#!/usr/bin/env bash
# install_test.sh BUILD_FOLDER: an installed game can be moved, and says what an incomplete copy lacks.
set -euxo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved away"
cd "$work/moved away"
test -f share/applications/plumbay.desktop
test -f share/icons/hicolor/scalable/apps/plumbay.svg
ln -s "$PWD/bin/plumbay" "$work/link"

# With no display to be had, a complete copy gets as far as its window.
complaint() { (cd / && ! SDL_VIDEODRIVER=none "$work/link" --data-dir "$work/data" 2>&1); }
said=$(complaint)
[[ $said == *window* && $said != *missing* ]]

for file in settings.zor manifest; do
  rm share/plumbay/$file
  said=$(complaint)
  [[ $said == "plumbay: The file $(pwd -P)/share/plumbay/$file is missing; install Plumbay again." ]]
done
