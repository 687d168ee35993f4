#!/usr/bin/env bash
# What a game meets when it takes the layer in, from the installed package or with add_subdirectory, after
# the release build. Each failure says what broke. Every trial configures as a game's would, and a warning
# of CMake's own stops it: a game's configure must not warn because of the layer.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    printf 'packaging: %s\n' "$@" >&2
    exit 1
}

configure() {
    cmake -Werror=dev -Werror=deprecated "$@"
}

# What it tries is the release build of the sources as they are, which make packaging builds first.
[[ -e build/release/scenario-play ]] || fail "There is no release build to try: run make packaging, which builds it."
stale=$(find src -name '*.cpp' -newer build/release/scenario-play)
[[ -z $stale ]] || fail "The release build is older than its sources; make packaging builds it anew. Newer:" "$stale"

# The layer's own version, as its own build gives it.
version=$(build/release/scenario-play --version)

rm -rf build/package build/installed build/installed_headers build/game_found build/game_added \
    build/game_installed

# The install: the library, its headers and the files that find_package reads, and nothing else.
cmake --install build/release --prefix build/package
extra=$(cd build/package && find . -type f -not -path './include/scenario/*.h' \
    -not -path './lib*/libscenario_triggers.a' -not -path './lib*/cmake/scenario/scenarioConfig*.cmake')
[[ -z $extra ]] || fail "The install holds more than the library, its headers and its package files:" "$extra"

# The example host as its own build file has it, and each installed header alone.
configure -S examples/minimal_host -B build/installed -DCMAKE_PREFIX_PATH="$PWD/build/package" ||
    fail "The example host's own build file does not configure against the installed package."
cmake --build build/installed || fail "The example host does not build against the installed package."
[[ $(build/installed/minimal_host) == *'dialogue 11124'* ]] ||
    fail "The example host built against the installed package does not play stage 11102."
configure -S tests/installed_headers -B build/installed_headers -DCMAKE_PREFIX_PATH="$PWD/build/package"
cmake --build build/installed_headers ||
    fail "An installed header does not compile alone against the package."

# A game of its own version, with a shared library of its own, both ways.
configure -S tests/game -B build/game_found -DCMAKE_PREFIX_PATH="$PWD/build/package"
configure -S tests/game -B build/game_added -DLAYER="$PWD"
for game in build/game_found build/game_added; do
    if [[ $game == *found ]]; then way="with find_package"; else way="with add_subdirectory"; fi
    # What the layer passes to the compile lines of the game's files that include it: C++20, and no options
    # of its own; and to no line, warnings as errors. Read before the build, whose compiler would otherwise
    # tell a missing C++20 only in its own words.
    commands=$(grep '"command":' $game/compile_commands.json)
    older=$(grep -E -- "-c $PWD/(tests/game/logic|examples/minimal_host/main)\.cpp" <<<"$commands" |
        grep -Ev -- ' -std=(c|gnu)\+\+20 ' || true)
    [[ -z $older ]] || fail "A game that takes the layer in $way does not get C++20 from it:" "$older"
    own=$(grep -E -- "-c $PWD/(tests/game|examples/minimal_host)/" <<<"$commands" | grep -E -- ' -W' || true)
    [[ -z $own ]] || fail "A game that takes the layer in $way gets the layer's compile options:" "$own"
    strict=$(grep -E -- ' -Werror' <<<"$commands" || true)
    [[ -z $strict ]] || fail "A game that takes the layer in $way compiles with warnings as errors:" "$strict"

    cmake --build $game --target minimal_host || fail "The example host does not build $way."
    cmake --build $game --target game ||
        fail "A game whose logic is a shared library does not link the layer $way."
    [[ $($game/minimal_host) == *'dialogue 11124'* ]] ||
        fail "The example host that takes the layer in $way does not play stage 11102."
    $game/game stage11102 >/dev/null ||
        fail "A game whose logic is a shared library that links the layer $way does not start stage 11102."
    [[ $($game/game --version) == "$version" ]] ||
        fail "A game that takes the layer in $way reads its version as \"$($game/game --version)\"," \
            "but the layer's is \"$version\"."
done

# With add_subdirectory, the game compiles the layer alone and installs nothing of the layer's.
others=$(grep '"file":' build/game_added/compile_commands.json |
    grep -Ev "\"$PWD/(src/scenario|tests/game|examples/minimal_host)/|/scenario/src/scenario/" || true)
[[ -z $others ]] ||
    fail "A game that takes the layer in with add_subdirectory compiles more than the layer:" "$others"
cmake --install build/game_added --prefix build/game_installed
installed=$(cd build/game_installed && find . -type f | sort | tr '\n' ' ')
[[ $installed == "./bin/game ./bin/minimal_host ./lib/libgamelogic.so " ]] ||
    fail "A game that takes the layer in with add_subdirectory installs more than its own files:" "$installed"
