#!/bin/bash
# A hand played in the real window with mouse clicks alone: past the welcome screen, deal, hold
# the first card, draw, collect anything won, then close the window. The exit snapshot must show
# the deal and the draw sounds of the start button and a stored "Credit" that is the shown credits
# divided by ten, with the stake of 10 taken.
# Usage: deal_and_draw.sh PATH/TO/poker-arcade
source "$(dirname "$0")/support/session.sh"
GAME=$1

start_display 1280x800
start_game --scene "$REPO/scene" --store "$WORK/store.json" --seed 3 --ads off \
  --snapshot-on-exit "$WORK/snapshot.json"

sleep 6.5                # the welcome screen's 5 s, then its go button comes forward
click_design 512 128         # ButtonWelcomeGo
sleep 2.5                # its 0.8 s press and the screen's 1 s close
click_design 960 40          # ButtonStart: deal
sleep 2.5                # five cards turn face up one after another
click_design 232 316         # Poker01: hold
sleep 0.3
click_design 960 40          # ButtonStart: draw
sleep 1.5
click_design 448 40          # ButtonScore: collects a win, ignored (locked) after a loss
sleep 4                  # the count and the end of the hand
close_game

[[ -s "$WORK/snapshot.json" ]] || fail "no exit snapshot was written"
/usr/bin/python3 - "$WORK/snapshot.json" <<'PY' || fail "the exit snapshot is wrong"
import json, sys
snap = json.load(open(sys.argv[1]))
state, store = snap["state"], snap["store"]
start_sounds = [s["clip"] for s in snap["sounds"] if s["object"] == "ButtonStart"]
problems = []
if start_sounds[:2] != ["Brasko06", "Brasko07"]:
    problems.append("start button sounds %s, expected the deal then the draw" % start_sounds)
if state["GMain.GameStep"] != 100:
    problems.append("the hand did not end: step %s" % state["GMain.GameStep"])
if store.get("Credit") * 10 != state["GMain.Credits"]:
    problems.append("stored Credit %s for %s shown credits" % (store.get("Credit"), state["GMain.Credits"]))
if state["GMain.Credits"] < 9990 or (state["GMain.Credits"] - 9990) % 10:
    problems.append("credits %s after a stake of 10 from 10000" % state["GMain.Credits"])
print("credits %s, stored %s, start sounds %s" % (state["GMain.Credits"], store.get("Credit"), start_sounds))
for p in problems:
    print("snapshot:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "deal_and_draw: ok"
