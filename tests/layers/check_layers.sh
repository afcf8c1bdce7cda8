#!/usr/bin/env bash
# All folders share one include root, so the compiler alone would let a lower layer use a higher one's header.
status=0

# forbid <pattern of includes> <folder>...
forbid() {
  local pattern=$1
  shift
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
# The feature modules: awards above every other module, and the three that use it above awards.
features='awards|dailychallenge|liveops|tournaments'
for folder in modules/*/; do
  name=$(basename "$folder")
  if [[ ! $name =~ ^($features)$ ]]; then forbid "modules/($features)/" "$folder"; fi
done
# forbid_in_feature <pattern> <feature>: only once the feature's folder exists.
forbid_in_feature() { if [[ -d modules/$2 ]]; then forbid "$1" "modules/$2"; fi; }
forbid_in_feature 'modules/(dailychallenge|liveops|tournaments)/' awards
forbid_in_feature 'modules/(liveops|tournaments)/' dailychallenge
forbid_in_feature 'modules/(dailychallenge|tournaments)/' liveops
forbid_in_feature 'modules/(dailychallenge|liveops)/' tournaments
exit $status
