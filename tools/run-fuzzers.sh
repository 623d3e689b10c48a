#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset) and runs each for SECONDS from its seed corpus in
# tests/fuzz/corpus/<target>. Fails on any crash, leak or sanitizer report; a finding is kept as
# build/fuzz/findings/<target>/crash-* (replay: build/fuzz/tests/fuzz/fuzz_<target> FILE).
# Prints the executions each target ran.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(store scene script)

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j4 --target "${targets[@]/#/fuzz_}" >/dev/null

# The store target writes a file per input: keep it off the disk where memory is at hand.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
# The targets run side by side, one core each.
run() {
  local t=$1 work=build/fuzz/findings/$1 corpus=build/fuzz/corpus/$1  # corpus grows; the seeds stay
  mkdir -p "$work" "$corpus"
  build/fuzz/tests/fuzz/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="$work/" -print_final_stats=1 \
    "$corpus" "tests/fuzz/corpus/$t" >"$work/fuzz.log" 2>&1
}
pids=()
for t in "${targets[@]}"; do
  run "$t" &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  log=build/fuzz/findings/$t/fuzz.log
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$t: ${runs:-?} executions in ${seconds} s, no findings"
  else
    echo "fuzz_$t: FAILED, see $log" >&2
    grep -E 'ERROR|SUMMARY|fuzzer:|Test unit written' "$log" | head -20 >&2 || true
    status=1
  fi
done
exit $status
