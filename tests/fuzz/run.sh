#!/usr/bin/env bash
# run.sh <build directory> <seconds>: runs each fuzz target of that build for so many seconds, from a corpus
# made anew in the build tree of the real stages or the example scripts, and from the target's kept cases,
# which it tries before any input of its own. An input that breaks a target stops the run, which then says
# where that input was saved.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
seconds=$2

# What each target's corpus is made from.
stage_text_seeds() { find "$root/src/scenario/trigger" -name '*.cpp'; }
script_seeds() { find "$root/examples/scripts" -name '*.txt'; }

# An input takes milliseconds, so that only a fault comes near these limits, however busy the machine.
limits=(-timeout=60 -rss_limit_mb=4096)
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

for target in stage_text script; do
    corpus=$build/corpus/$target
    found=$build/found/$target
    log=$build/$target.log
    rm -rf "$corpus" "$found"
    mkdir -p "$corpus" "$found"
    "${target}_seeds" | xargs -r cp -t "$corpus"
    if ! "$build/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" "${limits[@]}" -print_final_stats=1 \
        -artifact_prefix="$found/" "$corpus" "$root/tests/fuzz/cases/$target" >"$log" 2>&1; then
        grep -Ev '^(#[0-9]+|INFO:|"|###### )' "$log" | tail -n 60 >&2
        input=$(find "$found" -type f -print -quit)
        if [[ -z $input ]]; then
            echo "make fuzz: the $target fuzz target failed before it tried an input; its output is in $log." >&2
        else
            echo "make fuzz: an input broke the $target fuzz target (its output is in $log). It is saved as" \
                "$input; once the fault is mended, keep it as a case under a name that says what it holds:" \
                "cp $input tests/fuzz/cases/$target/NAME.txt" >&2
        fi
        exit 1
    fi
    done_line=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$log")
    read -r _ runs _ _ took _ <<<"$done_line"
    echo "make fuzz: the $target fuzz target ran $runs inputs in $took seconds, and none broke it."
done
