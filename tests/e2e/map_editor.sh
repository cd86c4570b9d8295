#!/usr/bin/env bash
# The map editor through its real buttons: a map built, saved as "Tried Map", play-tested and
# played from the list (map_editor/build_and_play.script); the file it saved is checked here;
# then a second run of the game lists the map and deletes it (map_editor/delete.script), and the
# file must be gone; a third run saves two maps and double-taps the first row's Delete
# (map_editor/double_delete.script): only the first map goes.
# Usage: map_editor.sh TOVRIK
set -euo pipefail
bin=$1
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
source "$here/profile.sh"
answered_profile "$data"
run() {
  "$bin" --headless --seed 7 --data-dir "$data" --script "$here/map_editor/$1" --log "$data/$1.log" \
    2>/dev/null || { grep '^E ' "$data/$1.log"; exit 1; }
}
fail() { echo "$1"; exit 1; }

run build_and_play.script
map="$data/UserMaps/Tried Map.json"
[ -f "$map" ] || fail "no file $map"
flat=$(tr -d ' \n' < "$map")
# In placement order: the pink and blue squares, the wall block turned and tinted yellow, the
# widened goal.
for object in \
  '{"id":24,"position":{"x":-1.0,"y":3.0},"rotation":0.0,"scale":{"x":1.0,"y":1.0}' \
  '{"id":21,"position":{"x":2.0,"y":3.0},"rotation":0.0,"scale":{"x":1.0,"y":1.0}' \
  '{"id":5,"position":{"x":0.0,"y":0.0},"rotation":270.0,"scale":{"x":1.0,"y":1.0},"colorRGBA":{"r":255,"g":202,"b":58,"a":255}}' \
  '{"id":7,"position":{"x":0.0,"y":-8.0},"rotation":0.0,"scale":{"x":5.0,"y":1.0}'; do
  case "$flat" in *"$object"*) ;; *) fail "the saved map lacks $object";; esac
done
[ "$(grep -o '"id":' <<< "$flat" | wc -l)" = 4 ] || fail "the saved map does not hold 4 objects"

run delete.script
[ ! -e "$map" ] || fail "$map is still there after the delete"

run double_delete.script
[ ! -e "$data/UserMaps/Alpha.json" ] || fail "Alpha.json is still there after its delete"
