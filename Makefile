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
#     FILTER="Suite.*"          only the tests that match; one that matches none fails
#   make sanitize               as `make test`, under the address and undefined-behaviour sanitizers
#   make sweep [FAMILY="a b"] [ARGS=...]
#   make bench [ARGS=...]       (`make build-bench` only builds it)
#   make format [ALL=1]         format the files changed since the last commit, or all
#   make check-format
#   make clean
#
# JOBS=n limits the processes, and a sweep's threads unless ARGS gives --jobs; PRESET=dev|release|
# sanitize picks another build, and CMAKE_ARGS=... adds arguments to the configure step. ARGS,
# CMAKE_ARGS, FAMILY and ONLY are split into words as the shell would split them, with nothing
# expanded or run.

# make's own variables that decide what a recipe runs, how, which target runs where none is given,
# and what make hands on to the makes below it, and the Makefile's own, are the Makefile's,
# whatever the command line or the environment gives them. make hands its command-line variables
# on in MAKEFLAGS, where they would be expanded again, as a build with the Makefile generators runs
# one: they reach it in the environment alone.
override SHELL := /bin/sh
override .SHELLFLAGS := -c
override .RECIPEPREFIX :=
override .EXTRA_PREREQS :=
override .DEFAULT_GOAL := run
override MAKEOVERRIDES :=
override SWEEPER = $(if $(FAMILY),selected_duel,duel)

# make takes a MAKEFLAGS or GNUMAKEFLAGS of its command line for options of its own, before it reads
# this file, so that MAKEFLAGS=-n would run nothing and MAKEFLAGS=-i pass a build or a test that
# fails: such a command line is refused, with one line, and an option is given to make as one.
$(foreach name,MAKEFLAGS GNUMAKEFLAGS,$(if $(filter command,$(firstword $(origin $(name)))),\
  $(error $(name) is given on the command line, where make takes it for its options: give them as\
    options, such as make -k)))

# Each target's preset, unless PRESET is given on the command line.
ifneq ($(firstword $(origin PRESET)),command)
test sweep: PRESET = dev
run build bench build-bench: PRESET = release
sanitize: PRESET = sanitize
endif

# make would expand a value given on the command line or in the environment wherever it is used or
# handed on, so that a '$(shell ...)' in it would run and a '$(x)' would vanish: a value of the
# command line, whatever its name, as it is put in the environment of every recipe, and one of the
# environment where the Makefile reads it. Each is taken once as it was written, and is never
# expanded again; one of the command line still reaches the recipes. The name is read from the
# loop's variable, so that nothing in it is read as the Makefile's own syntax. Within the loop that
# name is the loop's own, so that a variable of the command line that bears it is taken first.
$(if $(filter command,$(firstword $(origin name))),$(eval override export name := $$(value name)))
$(foreach name,$(.VARIABLES),$(if $(filter command,$(firstword $(origin $(name)))),\
  $(eval override export $$(name) := $$(value $$(name)))))
$(foreach name,PRESET FAMILY ONLY FILTER ARGS CMAKE_ARGS JOBS ALL ASAN_OPTIONS UBSAN_OPTIONS,\
  $(if $(filter environment,$(firstword $(origin $(name)))),\
    $(eval override $$(name) := $$(value $$(name)))))

# Every variable reaches the recipes as data, in the environment, and never in their command lines,
# so that no value runs as a command: tools/build splits ARGS, CMAKE_ARGS, FAMILY and ONLY into
# words.
export PRESET FAMILY ONLY FILTER ARGS CMAKE_ARGS JOBS
export ASAN_OPTIONS ?= detect_stack_use_after_return=1
export UBSAN_OPTIONS ?= print_stacktrace=1

# Each recipe runs tools/build in its shell's place, so that the SIGTERM that make hands on to its
# recipe, and make's own ending, reach tools/build, which ends all that the build started.
.PHONY: run build test sanitize sweep bench build-bench format check-format clean deps
.NOTPARALLEL:
.SILENT:

run: build
	exec tools/build --run "$$PRESET" duel play

build: deps
	exec tools/build "$$PRESET" duel

test sanitize: deps
	exec tools/build "$$PRESET" tests
	exec tools/build --test "$$PRESET"

sweep: deps
	exec tools/build "$$PRESET" $(SWEEPER)
	exec tools/build --run "$$PRESET" $(SWEEPER) sweep

bench: build-bench
	exec tools/build --run "$$PRESET" duel_bench

build-bench: deps
	exec tools/build "$$PRESET" duel_bench

format: deps
	tools/format $(if $(ALL),all,changed)

check-format: deps
	tools/format check

clean:
	rm -rf build compile_commands.json

deps:
	tools/install-deps
