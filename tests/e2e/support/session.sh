# Sourced by the real-window tests: a private Xvfb display, the game started on it, and small
# checks on screenshots. Everything started here is stopped when the test exits.
set -euo pipefail

E2E_SUPPORT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$E2E_SUPPORT/../../.." && pwd)
WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""

cleanup() {
  [[ -n "$GAME_PID" ]] && kill "$GAME_PID" 2>/dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -f "$WORK/game.err" ]] && sed 's/^/game: /' "$WORK/game.err" >&2
  exit 1
}

# start_display WIDTHxHEIGHT: an Xvfb server on the first free display number.
start_display() {
  local n
  for n in $(seq 90 190); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 "${1}x24" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
      xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    XVFB_PID=""  # lost the race for this number: try the next
  done
  fail "no Xvfb display could be started"
}

# start_game ARGS...: the game in the background with silent sound; sets WINDOW to its window id.
start_game() {
  # In a sanitizer build: SDL unloads the X11 libraries at exit, so LeakSanitizer can neither name
  # nor suppress their own small leaks; our code's leaks are checked by the unit tests.
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} SDL_AUDIODRIVER=dummy "$GAME" "$@" >"$WORK/game.out" 2>"$WORK/game.err" &
  GAME_PID=$!
  WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Poker Arcade$' | head -1) ||
    fail "the game window did not appear"
  sleep 0.5  # a few frames on screen
}

# window_box: sets WIN_X WIN_Y WIN_W WIN_H (screen pixels) of the game window.
window_box() {
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}

# screen_point DX DY: the screen pixel where the design point (DX, DY) appears in the letterboxed
# window (design space 1024 x 600, y up).
screen_point() {
  awk -v dx="$1" -v dy="$2" -v x="$WIN_X" -v y="$WIN_Y" -v w="$WIN_W" -v h="$WIN_H" 'BEGIN {
    s = w / 1024 < h / 600 ? w / 1024 : h / 600
    vw = int(1024 * s + 0.5); vh = int(600 * s + 0.5)
    printf "%d,%d\n", x + int((w - vw) / 2) + dx * s, y + int((h - vh) / 2) + (600 - dy) * s }'
}

# click_design DX DY: a click of the primary button at a design-space point of the window.
click_design() {
  window_box
  local p
  p=$(screen_point "$1" "$2")
  xdotool mousemove "${p%,*}" "${p#*,}" click 1
}

shoot() { /usr/bin/import -window root "$WORK/$1.png"; }

# expect_colour SHOT NAME R,G,B SCREEN_X,SCREEN_Y: the pixel is within 40 of the colour per channel.
expect_colour() {
  local got
  got=$(/usr/bin/python3 "$E2E_SUPPORT/xwin.py" pixels "$WORK/$1.png" "$4")
  /usr/bin/python3 - "$got" "$3" <<'PY' || fail "$1: $2 at $4 is $got, expected about $3"
import sys
got, want = ([int(v) for v in s.split(",")] for s in sys.argv[1:3])
sys.exit(0 if all(abs(a - b) <= 40 for a, b in zip(got, want)) else 1)
PY
}

# close_game: closes the window as the player would and waits for a clean exit.
close_game() {
  /usr/bin/python3 "$E2E_SUPPORT/xwin.py" close "$WINDOW"
  local status=0
  timeout 15 tail --pid="$GAME_PID" -f /dev/null || fail "the game did not exit after its window was closed"
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [[ $status -eq 0 ]] || fail "the game exited with status $status"
}
