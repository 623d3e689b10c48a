#!/bin/bash
# The real game in a real window: the player waits for the welcome screen's go button, clicks it,
# turns the window into a tall phone-like shape and clicks the bet button there. The clicks land
# on the right buttons through the letterbox at both shapes: the welcome screen closes and the bet
# rises one level, as the exit snapshot shows.
# Usage: first_bet.sh PATH/TO/poker-arcade
source "$(dirname "$0")/support/session.sh"
GAME=$1

start_display 1280x1100
start_game --store "$WORK/store.json" --seed 5 --ads off --snapshot-on-exit "$WORK/snapshot.json"
xdotool windowmove "$WINDOW" 0 0
sleep 6.5  # the go button comes forward after 5 s
click_design 512 128  # ButtonWelcomeGo
sleep 2.5             # the screen closes 1 s after the press

xdotool windowsize "$WINDOW" 600 1000
sleep 0.7
click_design 192 40  # ButtonBet
sleep 1
shoot tall
window_box
expect_colour tall "the bar above the cabinet" 0,0,0 "$((WIN_X + 300)),$((WIN_Y + 100))"
close_game

[[ -s "$WORK/snapshot.json" ]] || fail "no exit snapshot was written"
/usr/bin/python3 - "$WORK/snapshot.json" <<'PY' || fail "the clicks did not do what they should"
import json, sys
snap = json.load(open(sys.argv[1]))
state = snap["state"]
problems = []
if state["SWelcome.SW"] != 0 or any(o["name"] == "Welcome" for o in snap["objects"]):
    problems.append("the welcome screen is still up (SWelcome.SW %s)" % state["SWelcome.SW"])
if (state["GMain.Bet"], state["GMain.TotalBet"]) != (2, 20):
    problems.append("bet level %s, total bet %s; expected 2 and 20" % (state["GMain.Bet"], state["GMain.TotalBet"]))
if "Begin Game!" not in snap["log"]:
    problems.append("the game did not log its start")
for p in problems:
    print("snapshot:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "first_bet: ok"
