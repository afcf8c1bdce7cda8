#!/usr/bin/env bash
# All folders share one include root, so the compiler alone would let a lower layer use a higher one's header.
status=0

# forbid <pattern of includes> <folder>...
forbid() {
  local pattern=$1 folder folders=()
  shift
  for folder in "$@"; do [[ -d $folder ]] && folders+=("$folder"); done
  ((${#folders[@]})) || return 0
  set -- "${folders[@]}"
  if grep -rnE --include='*.h' --include='*.cpp' --exclude-dir=tests "^#include [\"<]($pattern)" "$@"; then status=1; fi
}

forbid 'tests/|tools/|desktop/' engine modules game
forbid 'game/' engine modules
forbid 'modules/' engine game/rules
forbid 'SDL|GLES|AL/|curl/' modules game
forbid 'engine/(scene|render|ui)/|game/(data|services)/' game/rules
forbid 'game/(board|screens|app)/' game/rules game/data game/services
forbid 'game/(screens|app)/' game/board
forbid 'game/(board|app)/' game/screens
# The feature modules know none of each other but the awards module, which knows none of them; no other
# module knows any of the four.
for module in modules/*/; do
  for feature in awards dailychallenge liveops tournaments; do
    [[ $module == modules/$feature/ ]] && continue
    [[ $feature == awards && $module =~ ^modules/(dailychallenge|liveops|tournaments)/$ ]] && continue
    forbid "modules/$feature/" "$module"
  done
done
exit $status
