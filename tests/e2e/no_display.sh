#!/bin/bash
# Started where there is no display, the game stops at once with status 1 and tells the player
# how to play without a window.
# Usage: no_display.sh PATH/TO/poker-arcade
set -uo pipefail
err=$(mktemp)
trap 'rm -f "$err" "$err.store"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout 10 "$1" --scene "$(dirname "$0")/../data/window_scene" --store "$err.store" 2>"$err"
status=$?
[[ $status -eq 1 ]] || { echo "FAIL: exit status $status, expected 1" >&2; cat "$err" >&2; exit 1; }
grep -q -- "--headless" "$err" || { echo "FAIL: the message does not name --headless:" >&2; cat "$err" >&2; exit 1; }
echo "no_display: ok ($(head -1 "$err"))"
