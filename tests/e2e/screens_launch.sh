#!/bin/bash
# The launch flow in the real window under Xvfb: the welcome with its loading indicator, the go
# button pressed with the mouse once it has come forward, the interstitial, the welcome gone, and
# the first hand dealt from the panel. A second run in Chinese shows the welcome and the cabinet
# in that language.
# Usage: screens_launch.sh PATH/TO/poker-arcade
source "$(dirname "$0")/support/session.sh"
GAME=$1

start_display 1280x800
start_game --store "$WORK/store.json" --seed 5 --ad-countdown 1 --snapshot-on-exit "$WORK/en.json"
sleep 6.5                 # the welcome's 5 s, and the go button comes forward
click_design 512 128      # "ButtonWelcomeGo"
sleep 4                   # its press, the 1 s interstitial, the welcome's closing second
click_design 960 40       # "ButtonStart": the first deal
sleep 3
close_game

/usr/bin/python3 - "$WORK/en.json" <<'PY' || fail "the launch flow did not reach the first deal"
import json, sys
snap = json.load(open(sys.argv[1]))
state = snap["state"]
names = {o["name"] for o in snap["objects"]}
problems = []
if "Welcome" in names or "ButtonWelcomeGo" in names:
    problems.append("the welcome is still up")
if state["GMain.GameStep"] not in (115, 120, 200):
    problems.append("step %d, not the dealt hand" % state["GMain.GameStep"])
if state["GMain.Credits"] != 9990:
    problems.append("credits %d after one stake of 10" % state["GMain.Credits"])
if state["Ads.interstitialShows"] != 1 or state["Ads.banner"] != 3:
    problems.append("adverts %s" % snap["ads"])
if state["GMain.ChineseOrEnglish"] != 2:
    problems.append("language %d without --lang" % state["GMain.ChineseOrEnglish"])
for p in problems:
    print("snapshot:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY

start_game --lang zh --store "$WORK/store.json" --seed 6 --snapshot-on-exit "$WORK/zh.json"
sleep 1
close_game
/usr/bin/python3 - "$WORK/zh.json" <<'PY' || fail "--lang zh did not reach the pictures"
import json, sys
snap = json.load(open(sys.argv[1]))
objects = {o["name"]: o for o in snap["objects"]}
problems = []
if snap["state"]["GMain.ChineseOrEnglish"] != 1:
    problems.append("language %d" % snap["state"]["GMain.ChineseOrEnglish"])
for name in ("Welcome", "Background"):
    if objects.get(name, {}).get("texture") != 0:
        problems.append("%s shows picture %s, not the Chinese one" % (name, objects.get(name, {}).get("texture")))
for p in problems:
    print("snapshot:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "screens_launch: ok"
