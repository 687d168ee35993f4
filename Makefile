# Short names for the presets in CMakePresets.json.

export CMAKE_GENERATOR ?= $(if $(shell command -v ninja),Ninja,Unix Makefiles)
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(shell getconf _NPROCESSORS_ONLN)
MAKEFLAGS += --no-print-directory

SOURCES = $(shell find src tools tests bench examples -name '*.h' -o -name '*.cpp')
CTEST = ctest --output-on-failure --no-tests=error --parallel $(CMAKE_BUILD_PARALLEL_LEVEL)

.PHONY: run test sanitize bench fuzz packaging lint format clean

run: build-release
	build/release/scenario-play 10104 examples/scripts/10104-either-or.txt

test: build-debug
	$(CTEST) --test-dir build/debug

# First what its build promises: sanitizers that stop a run, at an address error and at an undefined
# behaviour, and each stage compiled alone under Clang; then all the tests.
sanitize: build-sanitize
	@$(CTEST) --test-dir build/sanitize --tests-regex '^Sanitizers\.' || \
	    { echo "make sanitize: its sanitizers must stop a run, and each stage must compile alone under Clang." >&2; exit 1; }
	$(CTEST) --test-dir build/sanitize

bench: build-bench
	build/bench/bench/layer_bench $(BENCH_FLAGS)
	build/bench/bench/standin_bench $(BENCH_FLAGS)
	build/bench/bench/stage_check_bench $(BENCH_FLAGS)

# Each fuzz target for FUZZ_SECONDS, after its kept cases; tests/fuzz/run.sh says from what corpus.
FUZZ_SECONDS ?= 30
fuzz: build-fuzz
	tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

# Installs the layer and tries it from a game both ways, with find_package and with add_subdirectory; then
# checks what make test, make run and make bench leave after a stage changes, and what make lint refuses.
# Each script says what it checks.
packaging: build-release
	tests/packaging.sh
	tests/make_commands.sh
	tests/make_lint.sh

# clang-tidy leaves out the stage units: they are straight runs of calls, which the tests check.
# Only findings are printed: not the configure step, nor clang-tidy's counts of the warnings that it hid.
# Each file's output is filtered on its own, since lines of clang-tidy runs side by side can interleave.
# Every file that it reads includes the layer, whose headers need C++20: a compile line without it would be
# told only as clang-tidy's errors in the standard library's use.
TIDY_COUNTS_OUT = { grep -Ev "^[0-9]+ warnings? (generated|treated as errors)\.$$" || true; }
lint: SHELL := bash
lint: .SHELLFLAGS := -o pipefail -c
lint:
	@clang-format --dry-run --Werror $(SOURCES)
	@cmake --preset release >/dev/null
	@! grep '"command":' build/release/compile_commands.json | grep -Ev -- ' -std=(c|gnu)\+\+20 ' | \
	    sed 's/^.* -c \([^ "]*\).*$$/  \1/' || \
	    { echo "make lint: the files above are compiled without C++20, which the layer's headers need." >&2; exit 1; }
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
