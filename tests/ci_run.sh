#!/usr/bin/env bash
# ci_run.sh <scratch directory>: runs .ci/run from that directory, made anew, on a machine that lacks one
# package, with stand-ins for the package tools and for make that only write down how they were called.
# .ci/run must install the package with apt-get, through sudo unless it runs as root, and then run every
# check from the project's root with GCC as the default compiler.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$1
missing=libbenchmark-dev
rm -rf "$scratch"
mkdir -p "$scratch/bin"
log=$scratch/calls

stand_in() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$scratch/bin/$1"
    chmod +x "$scratch/bin/$1"
}
stand_in dpkg-query "status=0
for package in \"\$@\"; do
    case \$package in
        -*) ;;
        $missing) echo \"dpkg-query: no packages found matching \$package\" >&2; status=1 ;;
        *) echo installed ;;
    esac
done
exit \$status"
stand_in sudo 'AS_ROOT="sudo " exec "$@"'
stand_in apt-get "line=\"\${AS_ROOT-}apt-get \$1\"
[[ \" \$* \" != *' $missing '* ]] || line+=' $missing'
echo \"\$line\" >>'$log'"
stand_in make "echo \"make \$1 in \$PWD with CXX=\$CXX\" >>'$log'"

(cd "$scratch" && PATH="$scratch/bin:$PATH" "$root/.ci/run")

as_root=""
((EUID == 0)) || as_root="sudo "
expected="${as_root}apt-get update
${as_root}apt-get install $missing"
for check in lint test sanitize fuzz run packaging bench; do
    expected+=$'\n'"make $check in $root with CXX=g++"
done
if [[ $(<"$log") != "$expected" ]]; then
    printf '.ci/run on a machine without %s called:\n%s\nand not:\n%s\n' "$missing" "$(<"$log")" "$expected"
    exit 1
fi
