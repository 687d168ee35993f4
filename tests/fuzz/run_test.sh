#!/usr/bin/env bash
# run_test.sh <scratch directory>: make fuzz's run.sh over stand-ins for the fuzz targets, in that directory
# made anew. Each stand-in writes down how it was called and what its corpus held, and breaks where BREAK
# names it. run.sh must make each corpus anew, and stop at a target that breaks with status 1 and a sentence
# that says where the input was saved and how to keep it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch/tests/fuzz" "$scratch/corpus/stage_text"
touch "$scratch/corpus/stage_text/left-by-an-earlier-run"

fail() {
    printf 'run_test: %s\n' "$@" >&2
    exit 1
}

for target in stage_text script; do
    cat >"$scratch/tests/fuzz/${target}_fuzzer" <<EOF
#!/usr/bin/env bash
directories=()
for argument; do
    case \$argument in
        -max_total_time=*) seconds=\${argument#*=} ;;
        -artifact_prefix=*) found=\${argument#*=} ;;
        -*) ;;
        *) directories+=("\$argument") ;;
    esac
done
echo "$target \$seconds \${directories[*]:1} \$(ls "\${directories[0]}" | sort | tr '\n' ' ')" >>"$scratch/calls"
if [[ \${BREAK-} == $target ]]; then
    echo "==1== ERROR: libFuzzer: deadly signal"
    echo "a broken input" >"\${found}crash-1234"
    exit 1
fi
echo "Done 7 runs in 3 second(s)"
EOF
    chmod +x "$scratch/tests/fuzz/${target}_fuzzer"
done

passed=$("$root/tests/fuzz/run.sh" "$scratch" 5 2>&1) || fail "run.sh failed where no target broke:" "$passed"
expected="make fuzz: the stage_text fuzz target ran 7 inputs in 3 seconds, and none broke it.
make fuzz: the script fuzz target ran 7 inputs in 3 seconds, and none broke it."
[[ $passed == "$expected" ]] || fail "run.sh said, where no target broke:" "$passed"

stages=$(find "$root/src/scenario/trigger" -name '*.cpp' -exec basename {} \; | sort | tr '\n' ' ')
scripts=$(find "$root/examples/scripts" -name '*.txt' -exec basename {} \; | sort | tr '\n' ' ')
expected="stage_text 5 $root/tests/fuzz/cases/stage_text $stages
script 5 $root/tests/fuzz/cases/script $scripts"
[[ $(<"$scratch/calls") == "$expected" ]] ||
    fail "run.sh did not run each target for 5 seconds from a corpus of its seeds alone, and its kept cases."

rm "$scratch/calls"
status=0
broken=$(BREAK=stage_text "$root/tests/fuzz/run.sh" "$scratch" 5 2>&1) || status=$?
((status == 1)) || fail "run.sh ended with status $status, not 1, where a target broke."
[[ $(cut -d ' ' -f 1 "$scratch/calls") == stage_text ]] || fail "run.sh went on past a target that broke."
grep -qF "==1== ERROR: libFuzzer: deadly signal" <<<"$broken" || fail "run.sh did not show what broke the target."
input=$scratch/found/stage_text/crash-1234
[[ $broken == *"It is saved as $input;"*"cp $input tests/fuzz/cases/stage_text/NAME.txt" ]] ||
    fail "run.sh did not say where the input was saved and how to keep it:" "$broken"
