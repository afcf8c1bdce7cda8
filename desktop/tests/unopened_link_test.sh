#!/usr/bin/env bash
# unopened_link_test.sh DRIVE: with nothing to open links, as without a display, the settings' help and
# privacy rows each give the player a card with the address of their page; a second row's card takes the
# place of the first, and it goes by itself. Done, under a card, closes the settings at the first tap.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script='await game_screen
drop 0 4 0
drop 1 4 1
drop 2 5 1
autoplay
await win_screen
tap menu
await main_screen
wait 1
tap settings
wait 2
tap help
wait 2
tree
tap privacy_rights
wait 2
tree
wait 9
tree
tap help
wait 1
tap done
await main_screen'
echo '{"rate_us_enabled": 0}' >"$work/config.json"
said=$("$1" --data-dir "$work/data" --lang en --config "$work/config.json" <<<"$script")
pages=$(grep -o '"Nothing on this computer opens links\. [^"]*"' <<<"$said")
[[ $(grep -c . <<<"$pages") == 2 ]]
[[ $(head -1 <<<"$pages") == *"enter this address in a browser: /"*"/pages/help.html\"" ]]
[[ $(tail -1 <<<"$pages") == *"/pages/privacy.html\"" ]]
# One card at a time, and none once it has gone.
[[ $(grep -c '^  UnopenedLink \[' <<<"$said") == 2 ]]
[[ $(tac <<<"$said" | sed '/^[A-Za-z][A-Za-z_]* \[/q' | grep -c 'UnopenedLink') == 0 ]]
echo "The help and privacy rows each gave the address of their page"
