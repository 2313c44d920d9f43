#!/usr/bin/env bash
# Usage: compare_logs_test.sh REPOSITORY
# Runs tools/compare-logs from a checkout whose path holds a space, with one sample deck, on
# stand-ins of the duel program that, as it does, refuse a --cards that is no folder, and name
# themselves in their logs. Two that write the same logs from different paths compare alike; one
# that writes another line differs; two that fail alike fail the comparison, and so does one that a
# signal ends or that does not end in time, each said in the comparison's own words. It says how
# many runs have ended as it goes. The diffs of failed runs are shown for the first few and cut to
# their first lines, each with a command that shows the whole as it was compared; the logs' folder
# goes, and the plays end, however and whenever the comparison ends, and whether a signal comes to
# it or to its process group. A folder for the logs that cannot be made, or that fills up, stops it
# with one line.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

checkout="$dir/a checkout"
mkdir -p "$checkout/tools" "$checkout/data/decks" "$checkout/data/cards" "$dir/one" "$dir/two [2]"
cp "$repository/tools/compare-logs" "$checkout/tools/"
echo "Generic" >"$checkout/data/decks/generic.txt"

# stand_in FILE LINE...: a program that writes its words, the lines and its own path, once its
# --cards is a folder.
stand_in() {
  local file=$1
  shift
  {
    echo '#!/usr/bin/env bash'
    echo 'for ((i = 1; i < $#; i++)); do'
    echo '  if [[ ${!i} == --cards ]]; then next=$((i + 1)); cards=${!next}; fi'
    echo 'done'
    echo '[[ -d ${cards:-} ]] || { echo "duel: --cards needs a folder"; exit 2; }'
    echo 'printf "%s\n" "$@"'
    printf 'echo %q\n' "$@"
    echo 'echo "replay with: $0"'
  } >"$file"
  chmod +x "$file"
}
stand_in "$dir/one/duel"
stand_in "$dir/two [2]/duel"
stand_in "$dir/one/other" "a line of its own"
printf '#!/bin/sh\necho "duel: --cards needs a folder"\necho "replay with: $0"\nexit 2\n' \
  >"$dir/one/fails"
# Its last line is long enough that the lines of all its failed runs fill more than a pipe holds.
printf '#!/bin/sh\nprintf "duel: %%05000d\\n" 0\nexit 2\n' >"$dir/one/says-much"
printf '#!/bin/sh\nseq 1000\necho "replay with: $0"\nexit 2\n' >"$dir/one/fails-long"
printf '#!/bin/sh\necho started\nkill -SEGV $$\n' >"$dir/one/crashes"
# One that ends at once with the status that timeout gives a program that it stopped.
printf '#!/bin/sh\necho quitting\nexit 124\n' >"$dir/one/quits"
# One whose sweep never ends.
printf '#!/bin/sh\ncase " $* " in *" sweep "*) echo sweeping; exec sleep 100 ;; esac\nexec %q "$@"\n' \
  "$dir/one/duel" >"$dir/one/hangs"
# A program that says that it started and runs until it is ended.
printf '#!/bin/sh\necho $$ >>%q\nexec sleep 100\n' "$dir/started" >"$dir/one/slow"
echo 'not a program' >"$dir/one/plain"
chmod +x "$dir/one/fails" "$dir/one/says-much" "$dir/one/fails-long" "$dir/one/slow" \
  "$dir/one/crashes" "$dir/one/quits" "$dir/one/hangs"
# A program that a signal ends leaves no core behind.
ulimit -c 0

failed=0
# before | after | the exit status | a line of the output
while IFS='|' read -r before after status wanted; do
  # shellcheck disable=SC2016 # the cases write $dir for the scratch folder
  wanted=${wanted//'$dir'/$dir}
  # After a '+', a third argument.
  IFS=+ read -ra afters <<<"$after"
  (cd / && JOBS=2 TIMEOUT=5 timeout 120 "$checkout/tools/compare-logs" "$dir/$before" \
    "${afters[@]/#/$dir/}") >"$dir/log" 2>&1
  given=$?
  # The shell's own words, "...: line N: ...", are none of the comparison's.
  if [[ $given != "$status" ]] || ! grep -qxF -- "$wanted" "$dir/log" ||
    { [[ $status == 2 ]] && [[ $(wc -l <"$dir/log") != 1 ]]; } ||
    { [[ $status != 2 ]] && ! grep -qx 'compare-logs: 36 of 36 runs ended' "$dir/log"; } ||
    grep -q ': line [0-9]*: ' "$dir/log"; then
    echo "Comparing $before and $after: status $given, not $status, or no line '$wanted':"
    tail -n 8 "$dir/log"
    failed=1
  fi
done <<'CASES'
one/duel|two [2]/duel|0|the same logs: 18 files
one/duel|one/other|1|> a line of its own
one/fails|one/fails|1|36 runs failed, and a failed run compares as nothing:
one/says-much|one/fails|1|36 runs failed, and a failed run compares as nothing:
nowhere/duel|one/duel|2|$dir/nowhere/duel: no program that can be run
one/duel|one/plain|2|$dir/one/plain: no program that can be run
one/duel|one|2|$dir/one: no program that can be run
one/duel|one/duel+one/duel|2|Usage: tools/compare-logs BEFORE AFTER
one/crashes|one/duel|1|before: sweep.log: ended by the signal SIGSEGV: started
one/hangs|one/duel|1|before: sweep.log: no end after 5 s, so it was stopped: sweeping
one/quits|one/duel|1|before: sweep.log: status 124: quitting
CASES

# The diffs of failed runs are shown for the first few, each cut to its first lines, and a command
# shows all of one as it was compared, with the paths of the programs written as "duel", in which
# the two agree.
(cd / && JOBS=2 timeout 120 "$checkout/tools/compare-logs" "$dir/one/fails-long" "$dir/one/fails") \
  >"$dir/log" 2>&1
command=$(sed -n 's/^All of it: \(.*\)$/\1/p' "$dir/log" | head -n 1)
whole=$(cd / && bash -c "$command")
if (($(wc -l <"$dir/log") > 120)) || [[ -z $command ]] || (($(wc -l <<<"$whole") < 1000)) ||
  grep -q 'replay with' <<<"$whole" ||
  ! grep -qx 'The logs of 13 more runs that failed differ too.' "$dir/log"; then
  echo "Comparing runs that fail at length: $(wc -l <"$dir/log") lines, or no command that shows a"
  echo "whole diff as it was compared:"
  tail -n 20 "$dir/log"
  grep 'replay with' <<<"$whole"
  failed=1
fi

# A TMPDIR that is missing or no folder stops it before any run, with one line that names it.
touch "$dir/a file"
for tmp in "$dir/nowhere|No such file or directory" "$dir/a file|Not a directory"; do
  (cd / && TMPDIR=${tmp%|*} JOBS=2 timeout 120 "$checkout/tools/compare-logs" "$dir/one/duel" \
    "$dir/one/duel") >"$dir/log" 2>&1
  given=$?
  if [[ $given != 2 ||
    $(<"$dir/log") != "${tmp%|*}: no folder for the logs can be made in it: ${tmp#*|}" ]]; then
    echo "Comparing with TMPDIR=${tmp%|*}: status $given, not 2, or not the one line:"
    tail -n 8 "$dir/log"
    failed=1
  fi
done

# A folder for the logs on a file system that fills up stops it with status 2 and one line that
# names the folder, what could not be written there and why, however far it came: at once, where
# the first log fills it, or later, where a few runs end first. The plays that still run end, and
# its folder goes. The small file system is mounted in a mount namespace of its own, which goes
# with it; where none can be made, the case is passed over, saying so.
printf '#!/bin/sh\nseq 100000\n' >"$dir/one/much"
printf '#!/bin/sh\nseq 1500\n' >"$dir/one/some"
chmod +x "$dir/one/much" "$dir/one/some"
mkdir "$dir/small"
if ! unshare --user --map-root-user --mount \
  sh -c 'mount -t tmpfs -o size=64k tmpfs "$1"' sh "$dir/small" 2>/dev/null; then
  echo "Passed over: a full folder for the logs, as no small file system can be mounted here."
else
  for programs in much:slow some:some; do
    rm -f "$dir/started"
    # shellcheck disable=SC2016 # the script is run by the shell of the namespace
    unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=64k tmpfs "$1" &&
      cd / && TMPDIR=$1 JOBS=2 timeout -k 5 30 "$2" "$3" "$5" >"$4" 2>&1
      echo "$?" >"$4.status"; ls -A "$1" >"$4.left"' sh \
      "$dir/small" "$checkout/tools/compare-logs" "$dir/one/${programs%:*}" "$dir/log" \
      "$dir/one/${programs#*:}"
    given=$(<"$dir/log.status")
    running=0
    while read -r pid; do kill -0 "$pid" 2>/dev/null && running=1 && kill "$pid"; done \
      < <(cat "$dir/started" 2>/dev/null)
    pattern="^$dir/small/tmp\.[^/ ]*: cannot write [^ ].* in this folder of the logs: No space left"
    pattern+=" on device\$"
    if [[ $given != 2 || $running != 0 ]] || [[ -s $dir/log.left ]] ||
      ! grep -q -- "$pattern" "$dir/log" ||
      [[ $(grep -vc '^compare-logs: [0-9]* of 36 runs ended$' "$dir/log") != 1 ]]; then
      echo "Comparing ${programs/:/ and } in a folder that fills up: status $given, not 2, a play" \
        "still runs ($running), it left '$(<"$dir/log.left")', or not the one line:"
      tail -n 8 "$dir/log"
      failed=1
    fi
  done
fi

# However it is ended, it ends the plays that run, ends with the signal's status and leaves no
# folder of logs behind, whether the signal comes to it alone or to its process group, as Ctrl-C at
# a terminal sends it. Each case runs it with the signal as it is by default, which a job of a
# script would ignore, in a session of its own, whose group the comparison leads.
for signal in TERM:143 INT:130 HUP:129; do
  for to in it group; do
    rm -rf "$dir/tmp" "$dir/started"
    mkdir "$dir/tmp"
    (cd / && TMPDIR=$dir/tmp JOBS=2 exec setsid env --default-signal=INT \
      "$checkout/tools/compare-logs" "$dir/one/slow" "$dir/one/slow") >"$dir/log" 2>&1 &
    comparison=$!
    for ((i = 0; i < 100; i++)); do
      [[ $(wc -l 2>/dev/null <"$dir/started") == 2 ]] && break
      sleep 0.1
    done
    if [[ $to == group ]]; then
      kill -s "${signal%:*}" -- "-$comparison"
    else
      kill -s "${signal%:*}" "$comparison"
    fi
    wait "$comparison"
    status=$?
    # What still runs of its session, after the comparison ended, but for what has ended and waits
    # to be reaped; it is ended here.
    sleep 0.5
    left=$(ps -o stat=,pid=,args= --sid "$comparison" | awk '$1 !~ /^Z/ { $1 = ""; print }')
    for pid in $(awk '{ print $1 }' <<<"$left"); do kill "$pid" 2>/dev/null; done
    running=0
    while read -r pid; do kill -0 "$pid" 2>/dev/null && running=1 && kill "$pid"; done <"$dir/started"
    if [[ $status != "${signal#*:}" || -n $left || $running != 0 || -n $(ls -A "$dir/tmp") ]]; then
      echo "SIG${signal%:*} to $to: status $status, not ${signal#*:}, a play still runs" \
        "($running), or it left:"
      printf '%s\n' "$left"
      ls -A "$dir/tmp"
      cat "$dir/log"
      failed=1
    fi
  done
done

# Nor does a signal that comes as the folder is made, before the trap that removes it is set: a
# mktemp that makes the folder and says so, and then takes its time to name it.
mkdir "$dir/slow-mktemp"
printf '#!/bin/sh\nmade=$(%q "$@") || exit\ntouch %q\nsleep 1\necho "$made"\n' \
  "$(command -v mktemp)" "$dir/making" >"$dir/slow-mktemp/mktemp"
chmod +x "$dir/slow-mktemp/mktemp"
for signal in TERM INT HUP; do
  rm -rf "$dir/tmp" "$dir/making"
  mkdir "$dir/tmp"
  (cd / && PATH=$dir/slow-mktemp:$PATH TMPDIR=$dir/tmp JOBS=2 exec env --default-signal=INT \
    "$checkout/tools/compare-logs" "$dir/one/slow" "$dir/one/slow") >"$dir/log" 2>&1 &
  comparison=$!
  for ((i = 0; i < 100; i++)); do
    [[ -e $dir/making ]] && break
    sleep 0.05
  done
  kill -s "$signal" "$comparison"
  wait "$comparison"
  status=$?
  if ((status <= 128)) || [[ -n $(ls -A "$dir/tmp") ]]; then
    echo "Ended by SIG$signal as its folder was made: status $status, or it left:"
    ls -A "$dir/tmp"
    cat "$dir/log"
    failed=1
  fi
done

# A JOBS that is no number stops it before any run, with one line.
for jobs in abc 0 '2 -v' $'2\n3'; do
  (cd / && JOBS=$jobs timeout 120 "$checkout/tools/compare-logs" "$dir/one/duel" "$dir/one/duel") \
    >"$dir/log" 2>&1
  given=$?
  shown=${jobs//$'\n'/\\n}
  if [[ $given != 2 || $(<"$dir/log") != "JOBS is a number of processes, such as 4, not '$shown'." ]]
  then
    echo "Comparing with JOBS='$jobs': status $given, not 2, or more or less than its one line:"
    tail -n 8 "$dir/log"
    failed=1
  fi
done
(cd / && TIMEOUT=soon timeout 120 "$checkout/tools/compare-logs" "$dir/one/duel" "$dir/one/duel") \
  >"$dir/log" 2>&1
given=$?
if [[ $given != 2 || $(<"$dir/log") != "TIMEOUT is a number of seconds, such as 600, not 'soon'." ]]
then
  echo "Comparing with TIMEOUT=soon: status $given, not 2, or more or less than its one line:"
  tail -n 8 "$dir/log"
  failed=1
fi
exit $failed
