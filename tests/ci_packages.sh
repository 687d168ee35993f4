#!/usr/bin/env bash
# ci_packages.sh <scratch directory>: runs .ci/run from that directory, made anew, on a machine that has none
# of its packages, with stand-ins for the package tools and for make. The packages that it installs must be
# those that README.md's table names for the make commands, no more and no fewer.
set -euo pipefail
export LC_ALL=C # So that sort and comm agree on the order.
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch/bin"
installed=$scratch/installed

stand_in() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$scratch/bin/$1"
    chmod +x "$scratch/bin/$1"
}
stand_in dpkg-query 'for package in "$@"; do
    [[ $package == -* ]] || echo "dpkg-query: no packages found matching $package" >&2
done
exit 1'
stand_in sudo 'exec "$@"'
stand_in apt-get "[[ \$1 != install ]] || for package in \"\${@:2}\"; do
    [[ \$package == -* ]] || echo \"\$package\" >>'$installed'
done"
stand_in make ':'

(cd "$scratch" && PATH="$scratch/bin:$PATH" "$root/.ci/run") >/dev/null

# The second column of the table, from its header to the first line that is no row; each name in backticks.
named=$(awk -F '|' '/^\| command \| Debian packages \|$/ { table = 1; next }
    table && !/^\|/ { exit }
    table && !/^\|---/ { print $3 }' "$root/README.md" | grep -o '`[^`]*`' | tr -d '`' | sort -u)
if [[ -z $named ]]; then
    echo "README.md has no table of the Debian packages that the make commands need"
    exit 1
fi
[[ -s $installed ]] || { echo ".ci/run installs no package on a machine that has none"; exit 1; }
only_installed=$(sort -u "$installed" | comm -23 - <(echo "$named"))
only_named=$(sort -u "$installed" | comm -13 - <(echo "$named"))
[[ -z $only_installed ]] || echo ".ci/run installs what README.md's table of packages leaves out:" \
    $only_installed
[[ -z $only_named ]] || echo "README.md's table of packages names what .ci/run does not install:" \
    $only_named
[[ -z $only_installed && -z $only_named ]]
