#!/usr/bin/env bash
# What make test, make run and make bench leave behind after a stage changes: each runs only what it has
# built anew, with warnings as errors, and all that it promises. Each failure says what broke.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    printf 'make_commands: %s\n' "$@" >&2
    exit 1
}

# Each program that the command ran must be newer than the stage that changed before it.
built_anew() {
    local command=$1 program
    shift
    for program in "$@"; do
        [[ $program -nt $stage ]] || fail "$command ran $program without building it anew after a stage changed."
    done
}

# Each build of the project's own compiles every file with warnings as errors, as standard C++20 without the
# compiler's extensions.
strict() {
    local lenient extended
    lenient=$(grep '"command":' "$2/compile_commands.json" | grep -v -- ' -Werror ' || true)
    [[ -z $lenient ]] || fail "$1 compiles files without warnings as errors:" "$lenient"
    extended=$(grep '"command":' "$2/compile_commands.json" | grep -v -- ' -std=c++20 ' || true)
    [[ -z $extended ]] || fail "$1 compiles files other than as standard C++20:" "$extended"
}

stage=src/scenario/trigger/stage1.cpp

# make test: every test of every test program, each program built anew.
touch $stage
make test | tee build/make_test.log
programs=(layer_tests allocation_tests stage_check_tests standin_tests)
built_anew "make test" "${programs[@]/#/build/debug/tests/}" build/debug/scenario-play
passed=$(sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) .* Passed .*$/\1/p' build/make_test.log)
for program in "${programs[@]}"; do
    while read -r test; do
        grep -qxF "$test" <<<"$passed" || fail "make test did not run $test, a test of $program."
    done < <(build/debug/tests/$program --gtest_list_tests | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
done

# Where the generator is not chosen, the make commands give CMake Ninja if it is installed. The options of
# the make that runs this script, such as --trace, would add lines of their own.
expected="Unix Makefiles"
! command -v ninja >/dev/null || expected=Ninja
chosen=$(env -u CMAKE_GENERATOR -u MAKEFLAGS -u MFLAGS \
    make --no-print-directory --eval 'print-generator: ; @echo "$$CMAKE_GENERATOR"' print-generator)
[[ $chosen == "$expected" ]] || fail "The make commands give CMake the generator \"$chosen\", not $expected."

# make test compiles every file with the standard library checking every index.
unchecked=$(grep '"command":' build/debug/compile_commands.json | grep -v -- ' -D_GLIBCXX_ASSERTIONS ' || true)
[[ -z $unchecked ]] || fail "make test compiles files without the standard library's checks:" "$unchecked"
strict "make test" build/debug

# make test compiles each stage alone, so that it tells a stage's errors at that stage's own file.
grep -qxF Build.TellsAStagesErrorsAtItsOwnFile <<<"$passed" ||
    fail "make test compiles the stages in batches, where a stage's errors can show at the next stage's file."

# make run: plays its example script, and leaves the command that the README names next working. It needs
# nothing that make test built.
touch $stage
rm -f build/debug/scenario-play
played=$(make run) ||
    fail "make run fails once build/debug has no scenario-play: it must build and play build/release's."
built_anew "make run" build/release/scenario-play
strict "make run" build/release
transcript=examples/scripts/10104-either-or.transcript
[[ $(tail -n "$(wc -l <$transcript)" <<<"$played") == "$(cat $transcript)" ]] ||
    fail "make run does not play the script whose transcript is $transcript."
example=$(awk '/^```console$/ { shown = 1; next } shown && /^```$/ { exit } shown' README.md)
command=${example%%$'\n'*}
command=${command#\$ }
[[ $(bash -c "$command") == "${example#*$'\n'}" ]] ||
    fail "After make run, the README's \`$command\` does not print what the README shows."

# make bench: both programs, with the ratio that the README gives.
touch $stage
timed=$(make bench BENCH_FLAGS=--benchmark_min_time=0.01)
built_anew "make bench" build/bench/bench/layer_bench build/bench/bench/standin_bench
strict "make bench" build/bench
grep -Eq '^every_stage_by_name takes [0-9.]+ times as long as same_calls_from_array$' <<<"$timed" ||
    fail "make bench does not give the ratio of every stage by name to the same calls from an array."
grep -Eq '^move/10000 takes [0-9.]+ times as long as move/100$' <<<"$timed" ||
    fail "make bench does not time the stand-in's moves."
