#!/usr/bin/env bash
# Fuzzes one target for $FUZZ_SECONDS (default 5): run.sh BINARY WORKDIR SEEDS FIXED.
# New inputs go to WORKDIR/corpus (kept between runs), crashes to WORKDIR/crashes; the seeds and
# the fixed cases start the corpus. With FUZZ_KEEP_GOING=1 (the long run) a crash, timeout or
# out-of-memory input is saved and fuzzing goes on, so one run finds all it can.
set -euo pipefail
bin=$1 work=$2 seeds=$3 fixed=$4
mkdir -p "$work/corpus" "$work/crashes"
extra=()
# A target's dictionary, fuzz/<WORKDIR's name>.dict, holds the words its format is made of.
dict="$(dirname "$0")/$(basename "$work").dict"
[ -f "$dict" ] && extra+=(-dict="$dict")
if [ "${FUZZ_KEEP_GOING:-0}" = 1 ]; then
  extra+=(-fork=2 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
fi
exec "$bin" -max_total_time="${FUZZ_SECONDS:-5}" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$work/crashes/" "${extra[@]}" \
  "$work/corpus" "$seeds" $([ -d "$fixed" ] && echo "$fixed")
