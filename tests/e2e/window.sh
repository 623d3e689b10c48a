#!/bin/bash
# The game window under Xvfb with the fixture scene tests/data/window_scene: the cabinet is
# letterboxed into the window at any size and aspect, nearer pictures cover farther ones, a mirror
# is drawn upside down, hidden objects are not drawn, time stands still while the window is out of
# sight, and closing the window ends the game cleanly with the exit snapshot written.
# Usage: window.sh PATH/TO/poker-arcade
source "$(dirname "$0")/support/session.sh"
GAME=$1

start_display 1280x1100
launched=$(date +%s.%N)
start_game --scene "$REPO/tests/data/window_scene" --store "$WORK/store.json" --seed 3 \
  --snapshot-on-exit "$WORK/snapshot.json"

GREEN=0,110,40 RED=220,30,30 BLUE=30,60,220 YELLOW=250,220,0 MAGENTA=200,0,200 BLACK=0,0,0

# check_picture SHOT: the fixture as it must look in the window's current shape.
check_picture() {
  window_box
  shoot "$1"
  expect_colour "$1" "the far square's uncovered part" $RED "$(screen_point 250 300)"
  expect_colour "$1" "the near square over the far one" $BLUE "$(screen_point 350 300)"
  expect_colour "$1" "the mirror's upper half (its picture's lower half)" $MAGENTA "$(screen_point 700 330)"
  expect_colour "$1" "the mirror's lower half" $YELLOW "$(screen_point 700 270)"
  expect_colour "$1" "the later of two squares at one depth" $BLUE "$(screen_point 860 150)"
  expect_colour "$1" "the hidden square's place" $GREEN "$(screen_point 850 450)"
  expect_colour "$1" "the table's corner" $GREEN "$(screen_point 5 5)"
}

window_box
[[ "$WIN_W"x"$WIN_H" == 1024x600 ]] || fail "the window opened at ${WIN_W}x$WIN_H, not 1024x600"
check_picture wide

# A tall phone-like window: black bars above and below the cabinet.
xdotool windowmove "$WINDOW" 0 0 windowsize "$WINDOW" 600 1000
sleep 0.7
check_picture tall
expect_colour tall "the bar above the cabinet" $BLACK "$((WIN_X + 300)),$((WIN_Y + 100))"
expect_colour tall "the bar below the cabinet" $BLACK "$((WIN_X + 300)),$((WIN_Y + 900))"

# A wide window: bars left and right.
xdotool windowsize "$WINDOW" 1200 400
sleep 0.7
check_picture wide_bars
expect_colour wide_bars "the bar left of the cabinet" $BLACK "$((WIN_X + 20)),$((WIN_Y + 200))"
expect_colour wide_bars "the bar right of the cabinet" $BLACK "$((WIN_X + 1180)),$((WIN_Y + 200))"

# Out of sight for 3 s: those seconds must not reach the game.
xdotool windowunmap "$WINDOW"
sleep 3
xdotool windowmap "$WINDOW"
sleep 1
close_game
wall=$(awk -v a="$launched" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')

[[ -s "$WORK/snapshot.json" ]] || fail "no exit snapshot was written"
/usr/bin/python3 - "$WORK/snapshot.json" "$wall" <<'PY' || fail "the exit snapshot is wrong"
import json, sys
snap = json.load(open(sys.argv[1]))
wall = float(sys.argv[2])
names = [o["name"] for o in snap["objects"]]
problems = []
if names[:3] != ["Camera", "Table", "Far"] or "Later" not in names:
    problems.append("objects %s" % names)
if snap["frame"] < 60:
    problems.append("only %d frames ran" % snap["frame"])
# About 3 s of the run were spent hidden; the game's clock saw at most the rest.
if not 0.5 < snap["time"] < wall - 2:
    problems.append("game time %.2f s of %.2f s wall time (3 s hidden)" % (snap["time"], wall))
if snap["quit"]:
    problems.append("the game did not ask to quit, the window was closed")
print("game time %.2f s in %.2f s wall time, %d frames" % (snap["time"], wall, snap["frame"]))
for p in problems:
    print("snapshot:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "window: ok"
