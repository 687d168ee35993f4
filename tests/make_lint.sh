#!/usr/bin/env bash
# What make lint refuses and what make format mends, tried in a copy of the project with nothing built, so
# that the project's own files never change. Each failure says what broke.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    printf 'make_lint: %s\n' "$@" >&2
    exit 1
}

trial=build/lint_trial
rm -rf $trial
mkdir -p $trial
tar --exclude=./build --exclude=./.git --exclude=./.cache -cf - . | tar -xf - -C $trial

# A stage whose layout make format would change: make lint names it, and make format sets it out.
stage=src/scenario/trigger/stage1.cpp
cp $trial/$stage $trial/laid_out.cpp
sed -i 's/^    TriggerIds tid;$/  TriggerIds tid;/' $trial/$stage
! refusal=$(make -C $trial lint 2>&1) || fail "make lint passes a stage whose layout make format would change."
[[ $refusal == *"$stage"* ]] || fail "make lint refuses a stage's layout without naming the file:" "$refusal"
make -C $trial format
cmp -s $trial/$stage $trial/laid_out.cpp || fail "make format does not set out a stage as make lint expects."

# A finding of clang-tidy in one file: make lint names that file and its check, and no other file, so the
# rest of the project passes as it stands.
tidied=src/play/main.cpp
printf '\nnamespace {\n[[maybe_unused]] const int* const planted = 0;\n}  // namespace\n' >>$trial/$tidied
! refusal=$(make -C $trial lint 2>&1) || fail "make lint passes what clang-tidy finds."
[[ $refusal == *"$tidied:"*modernize-use-nullptr* ]] ||
    fail "make lint refuses what clang-tidy finds without naming the file and the check:" "$refusal"
others=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning):' <<<"$refusal" | grep -vF "/$tidied:" || true)
[[ -z $others ]] || fail "make lint refuses more than the one finding planted in $tidied:" "$others"
noise=$(grep -E '^-- |^[0-9]+ warnings? (generated|treated as errors)\.$' <<<"$refusal" || true)
[[ -z $noise ]] || fail "make lint prints more than the findings: the configure step, or clang-tidy's counts:" "$noise"

# A layer that keeps C++20 to itself: make lint names the files that would be read without it, and says so,
# before clang-tidy tells it in its own words.
echo 'set_property(TARGET scenario_triggers PROPERTY INTERFACE_COMPILE_FEATURES "")' \
    >>$trial/src/scenario/CMakeLists.txt
! refusal=$(make -C $trial lint 2>&1) || fail "make lint passes files compiled without C++20."
[[ $refusal == *"  $PWD/$trial/src/play/main.cpp"$'\n'*"make lint: the files above are compiled without C++20"* ]] ||
    fail "make lint does not name the files that it would read without C++20:" "$refusal"
rm -rf $trial
