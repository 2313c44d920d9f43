# A thin front to the CMake presets.
#
#   make run [ARGS=...]         play a sample duel
#   make build                  the optimised program, build/release/duel, guided by the profile of
#                               a short training run of an instrumented build (build/profile)
#   make test                   all tests
#     FAMILY="a b"              only these families' tests, with their cards and those of the
#                               families whose cards the tests name; it says what it takes in and
#                               what it leaves out
#     ONLY="tests/x/y_test.cpp" only these test files, with no cards unless FAMILY is given
#     FILTER="Suite.*"          only the tests that match
#   make sanitize               as `make test`, under the address and undefined-behaviour sanitizers
#   make sweep [FAMILY="a b"] [ARGS=...]
#   make bench [ARGS=...]       (`make build-bench` only builds it)
#   make format [ALL=1]         format the files changed since the last commit, or all
#   make check-format
#   make clean
#
# JOBS=n limits the processes, and a sweep's threads unless ARGS gives --jobs; PRESET=dev|release|
# sanitize picks another build, and CMAKE_ARGS=... adds arguments to the configure step.

# Whether JOBS was given, here or in the environment, before it takes the number of cores.
JOBS_GIVEN := $(filter-out undefined,$(origin JOBS))
JOBS ?= $(shell nproc)

test sweep: PRESET = dev
run build bench build-bench: PRESET = release
sanitize: PRESET = sanitize

export JOBS
export ASAN_OPTIONS ?= detect_stack_use_after_return=1
export UBSAN_OPTIONS ?= print_stacktrace=1

OUT = build/$(PRESET)
FAMILIES = $(patsubst data/cards/%.tsv,%,$(wildcard data/cards/*.tsv))
UNOWNED = $(filter-out $(FAMILIES:%=tests/cards/%_test.cpp),$(wildcard tests/cards/*_test.cpp))
UNTESTED = $(filter-out $(patsubst tests/cards/%_test.cpp,%,$(wildcard tests/cards/*_test.cpp)),$(FAMILY))
BUILD = FAMILY="$(FAMILY)" ONLY="$(ONLY)" tools/build $(PRESET)
SWEEPER = $(if $(FAMILY),selected_duel,duel)
SWEEP_JOBS = $(if $(JOBS_GIVEN),$(if $(filter --jobs,$(ARGS)),,--jobs $(JOBS)))
# The families follow the options and "--", after which a name that begins with '-' is no option;
# where ARGS has its own "--", they follow that.
SWEEP_FAMILIES = $(if $(strip $(FAMILY)),$(if $(filter --,$(ARGS)),,--) $(FAMILY))
RUN_FILTER = $(if $(FILTER),GTEST_FILTER='$(FILTER)')

.PHONY: run build test sanitize sweep bench build-bench format check-format clean deps
.NOTPARALLEL:
.SILENT:

run: build
	$(OUT)/duel play $(ARGS)

build: deps
	$(BUILD) duel $(CMAKE_ARGS)

test sanitize: deps
ifeq ($(strip $(FAMILY)$(ONLY)),)
	$(BUILD) all $(CMAKE_ARGS)
	$(RUN_FILTER) ctest --preset $(PRESET) -j $(JOBS) --progress $(if $(FILTER),-L gtest)
else
	$(BUILD) selected_tests $(CMAKE_ARGS)
	cat $(OUT)/taken_in.txt
ifeq ($(strip $(ONLY)),)
	echo "Not run with FAMILY: the tests of tests/{engine,library,runner,fixture,tools}, and those of tests/script but the check of the scripts, which no family owns (make test runs them)."
	$(if $(UNOWNED),echo "Owned by no family and not run with FAMILY: $(UNOWNED). A card test file is named for its data/cards file; make test runs it.")
	$(if $(UNTESTED),echo "These families have no test file: $(UNTESTED).")
endif
	cd $(OUT) && $(RUN_FILTER) ./selected_tests --gtest_brief=1
endif

sweep: deps
	$(BUILD) $(SWEEPER) $(CMAKE_ARGS)
	$(OUT)/$(SWEEPER) sweep $(SWEEP_JOBS) $(ARGS) $(SWEEP_FAMILIES)

bench: build-bench
	$(OUT)/duel_bench $(ARGS)

build-bench: deps
	$(BUILD) duel_bench $(CMAKE_ARGS)

format: deps
	tools/format $(if $(ALL),all,changed)

check-format: deps
	tools/format check

clean:
	rm -rf build compile_commands.json

deps:
	tools/install-deps
