# Short names for the presets in CMakePresets.json.

export CMAKE_GENERATOR ?= $(if $(shell command -v ninja),Ninja,Unix Makefiles)
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(shell getconf _NPROCESSORS_ONLN)
MAKEFLAGS += --no-print-directory

SOURCES = $(shell find src tests bench examples -name '*.h' -o -name '*.cpp')
CTEST = ctest --output-on-failure --no-tests=error --parallel $(CMAKE_BUILD_PARALLEL_LEVEL)

.PHONY: run test sanitize bench packaging lint format clean

run: build-release
	build/release/scenario-play 10104 examples/scripts/10104-either-or.txt

test: build-debug
	$(CTEST) --test-dir build/debug

sanitize: build-sanitize
	$(CTEST) --test-dir build/sanitize

bench: build-bench
	build/bench/bench/layer_bench $(BENCH_FLAGS)
	build/bench/bench/standin_bench $(BENCH_FLAGS)

# Builds and runs the example host both ways: against the installed package, and with add_subdirectory.
# Also compiles each header that docs/writing-a-host.md lists against the package alone, and checks that a
# game which takes the layer in with add_subdirectory installs nothing of the layer's.
packaging: build-release
	rm -rf build/package build/installed build/installed_headers build/game
	cmake --install build/release --prefix build/package
	cmake -S examples/minimal_host -B build/installed -DCMAKE_PREFIX_PATH="$(CURDIR)/build/package"
	cmake --build build/installed
	build/installed/minimal_host | grep 'dialogue 11124'
	cmake -S tests/installed_headers -B build/installed_headers -DCMAKE_PREFIX_PATH="$(CURDIR)/build/package"
	cmake --build build/installed_headers
	cmake -S tests/as_subdirectory -B build/as_subdirectory
	cmake --build build/as_subdirectory
	build/as_subdirectory/minimal_host | grep 'dialogue 11124'
	cmake --install build/as_subdirectory --prefix build/game
	@cd build/game && test "$$(find . -type f)" = ./bin/minimal_host || \
	    { echo "The game's install holds more than its own program:"; find . -type f; exit 1; }

# clang-tidy leaves out the stage units: they are straight runs of calls, which the tests check.
# Only findings are printed: not the configure step, nor clang-tidy's counts of the warnings that it hid.
# Each file's output is filtered on its own, since lines of clang-tidy runs side by side can interleave.
TIDY_COUNTS_OUT = { grep -Ev "^[0-9]+ warnings? (generated|treated as errors)\.$$" || true; }
lint: SHELL := bash
lint: .SHELLFLAGS := -o pipefail -c
lint:
	@clang-format --dry-run --Werror $(SOURCES)
	@cmake --preset release >/dev/null
	@find src -name '*.cpp' -not -path 'src/scenario/trigger/*' | \
	    xargs -n 1 -P $(CMAKE_BUILD_PARALLEL_LEVEL) bash -o pipefail -c \
	        'clang-tidy --quiet -p build/release "$$0" 2>&1 | $(TIDY_COUNTS_OUT)'

format:
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

build-%:
	cmake --preset $*
	cmake --build build/$*
