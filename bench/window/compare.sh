#!/bin/bash
# Measures the game window against the bare SDL2 program in one run, under Xvfb with silent
# sound: start-up to the first frame on screen (median of 9), peak resident memory, CPU while
# idle at the title for 10 s, and the size of the committed scene assets. Prints the figures with
# the targets and exits 1 if one is missed.
#
# usage: bench/window/compare.sh [BUILD_DIR [SCENE_DIR]]   (defaults: build/bench, scene)
#   BUILD_DIR from `cmake --preset bench && cmake --build build/bench -j4`.
source "$(cd "$(dirname "$0")" && pwd)/../../tests/e2e/support/session.sh"
BUILD=${1:-$REPO/build/bench}
SCENE=${2:-$REPO/scene}
GAME_BIN=$BUILD/poker-arcade
BARE_BIN=$BUILD/bench/window/bench_window_bare
[[ -x "$GAME_BIN" && -x "$BARE_BIN" ]] || fail "build $BUILD with the bench preset first"
[[ -f "$SCENE/main.json" ]] || fail "no scene at $SCENE"
export SDL_AUDIODRIVER=dummy

start_display 1280x800

GAME_CMD=("$GAME_BIN" --scene "$SCENE" --store "$WORK/store.json" --seed 1)
BARE_CMD=("$BARE_BIN" "$WORK/pictures.txt")

# The pictures the game shows at the title, far to near, for the bare program: the objects of
# the game's own snapshot after 4 s, with their picture files and heights from the scene data.
"${GAME_CMD[@]}" --snapshot-on-exit "$WORK/title.json" >/dev/null 2>>"$WORK/game.err" &
title_pid=$!
sleep 4
kill -TERM "$title_pid"
wait "$title_pid" || fail "the game did not run to its title"
/usr/bin/python3 - "$SCENE" "$WORK/title.json" >"$WORK/pictures.txt" <<'PY'
import glob, json, os, sys
root, snapshot = sys.argv[1:3]
sets_path = os.path.join(root, "sets.json")
sets = json.load(open(sets_path)) if os.path.exists(sets_path) else {}
specs = {}
def visit(o):
    textures = o.get("textures", [])
    specs.setdefault(o["name"], (sets[textures[1:]] if isinstance(textures, str) else textures,
                                 abs(o.get("scale", [1, 1, 1])[1])))
    for c in o.get("children", []):
        visit(c)
for f in [os.path.join(root, "main.json")] + sorted(glob.glob(os.path.join(root, "Prefabs", "*.json"))):
    for o in json.load(open(f))["objects"]:
        visit(o)
drawn = [o for o in json.load(open(snapshot))["objects"] if o["visible"] and o["texture"] is not None]
drawn = sorted(enumerate(drawn), key=lambda d: (-d[1]["z"], d[0]))
for _, o in drawn:
    textures, height = specs[o["name"]]
    print(os.path.join(root, textures[o["texture"]]), o["x"], o["y"], abs(o["scaleX"]), height)
PY

# first_frame COMMAND...: milliseconds from exec to the first frame on screen, which the program
# reports with --exit-after-first-frame.
first_frame() {
  local t0 t1
  t0=$(date +%s%N)
  "$@" --exit-after-first-frame >/dev/null 2>"$WORK/first.err" || fail "$1 did not start"
  t1=$(sed -n 's/.*first frame shown at \([0-9]*\) ns.*/\1/p' "$WORK/first.err")
  [[ -n "$t1" ]] || fail "$1 did not report its first frame"
  echo $(( (t1 - t0) / 1000000 ))
}

# Start-up: the median of 9 runs each, the two programs taking turns so that a busy moment of the
# machine falls on both alike.
game_runs=() bare_runs=()
for _ in $(seq 9); do
  game_runs+=("$(first_frame "${GAME_CMD[@]}")")
  bare_runs+=("$(first_frame "${BARE_CMD[@]}")")
done
median() { printf '%s\n' "$@" | sort -n | sed -n 5p | awk '{ printf "%.3f", $1 / 1000 }'; }
game_start=$(median "${game_runs[@]}")
bare_start=$(median "${bare_runs[@]}")

# idle PREFIX COMMAND...: CPU seconds per second over 10 s at the title (after 3 s to settle) into
# PREFIX_cpu, peak resident kilobytes into PREFIX_rss.
idle() {
  local prefix=$1
  shift
  /usr/bin/time -v -o "$WORK/$prefix.time" "$@" >/dev/null 2>>"$WORK/game.err" &
  local timer=$! pid=""
  for _ in $(seq 50); do
    pid=$(pgrep -P "$timer" || true)
    [[ -n "$pid" ]] && break
    sleep 0.1
  done
  [[ -n "$pid" ]] || fail "$1 did not start"
  sleep 3
  local hz a b
  hz=$(getconf CLK_TCK)
  a=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  sleep 10
  b=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  kill -TERM "$pid"  # SDL turns it into a quit: both programs end as if the window were closed
  wait "$timer" || fail "$1 did not end cleanly"
  printf -v "${prefix}_cpu" '%s' "$(awk -v a="$a" -v b="$b" -v hz="$hz" 'BEGIN { printf "%.4f", (b - a) / hz / 10 }')"
  printf -v "${prefix}_rss" '%s' "$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$WORK/$prefix.time")"
}

idle game "${GAME_CMD[@]}"
idle bare "${BARE_CMD[@]}"
assets=$(du -sb "$SCENE" | cut -f1)
pictures=$(wc -l <"$WORK/pictures.txt")

awk -v gs="$game_start" -v bs="$bare_start" -v gc="$game_cpu" -v bc="$bare_cpu" -v gr="$game_rss" \
  -v br="$bare_rss" -v as="$assets" -v n="$pictures" -v scene="$SCENE" 'BEGIN {
  ok = 1
  printf "window benchmark: the %d pictures of the title of %s\n", n, scene
  printf "%-26s %12s %12s   %s\n", "", "poker-arcade", "bare SDL2", "target"
  v = gs <= 1.3 * bs; ok = ok && v
  printf "%-26s %10.3f s %10.3f s   <= 1.3 x bare (%.2f x) %s\n", "start-up to first frame", gs, bs, gs / bs, (v ? "ok" : "MISSED")
  v = gr <= br + 25 * 1024; ok = ok && v
  printf "%-26s %9.1f MB %9.1f MB   <= bare + 25 MB (+%.1f MB) %s\n", "peak resident memory", gr / 1024, br / 1024, (gr - br) / 1024, (v ? "ok" : "MISSED")
  v = gc <= 1.2 * bc || gc - bc < 0.005; ok = ok && v
  printf "%-26s %10.1f %% %10.1f %%   <= 1.2 x bare (%.2f x) %s\n", "CPU idle at the title", 100 * gc, 100 * bc, (bc > 0 ? gc / bc : 0), (v ? "ok" : "MISSED")
  v = as <= 6 * 1024 * 1024; ok = ok && v
  printf "%-26s %9.2f MB %12s   <= 6 MB %s\n", "committed assets (scene/)", as / 1048576, "", (v ? "ok" : "MISSED")
  exit ok ? 0 : 1 }'
