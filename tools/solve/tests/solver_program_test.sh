#!/usr/bin/env bash
# solver_program_test.sh PROGRAM, run from this folder: the program gives the known answers of every set, answers
# each line as soon as it is whole, so that a caller may ask one query at a time, takes a last line without its
# newline, and after a malformed line answers the rest and ends with status 1.
set -euo pipefail
solve=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for set in boards/*.in; do
  "$solve" <"$set" | cmp - "${set%.in}.out"
done

coproc asked { "$solve"; }
program=$asked_PID
input=${asked[1]}
for query in "greedy : a1 a1" "best 0,0 : d6 d4"; do
  # The line is written in two parts, so that the program may read it in two.
  printf '%s' "${query% *}" >&"$input"
  printf ' %s\n' "${query##* }" >&"$input"
  read -r -t 20 answer <&"${asked[0]}"
  answers+=("$answer")
done
exec {input}>&-
wait "$program"
[[ ${answers[*]} == "0,0>0,1:a1 0,1>0,0:d4 0,0>0,0:d10" ]]

if printf 'greedy : a1\nbest 0,0 a1\nbest 0,0 : d6 d4' | "$solve" >"$work/answers" 2>"$work/errors"; then
  echo "a malformed line left the status at 0" >&2
  exit 1
fi
printf -- '-\nerror\n0,1>0,0:d4 0,0>0,0:d10\n' | cmp - "$work/answers"
grep -q "^line 2: " "$work/errors"

# A line longer than what is read at once is answered whole, and the lines after it in step.
{ printf 'best 0,0 : '; head -c 200000 /dev/zero | tr '\0' x; printf '\nbest 0,0 : d6 d4\n'; } |
  "$solve" >"$work/answers" 2>/dev/null || true
printf -- 'error\n0,1>0,0:d4 0,0>0,0:d10\n' | cmp - "$work/answers"
