#!/usr/bin/env zsh
# The zsh completion of mr415dk-cli, called as the completion system calls it, with the
# system's helpers replaced by recorders: each case is the words typed so far (the last one
# being completed) and the candidate, or the _arguments option description (a pattern),
# the completion must offer.
# Usage: ZshCompletionTest.zsh COMPLETION_SCRIPT CLI_FOLDER
path=($2 $path)
failed=0
typeset -a offered

# What the completion hands the completion system, one entry a candidate or an
# _arguments option description.
compadd() { offered+=("$@") }
compset() { return 0 }
_describe() { offered+=("${(@P)${@[-1]}}") }
_arguments() { offered+=("$@") }

# complete WORD...: runs the completion on the words, the last one being completed.
complete() {
  words=("$@")
  CURRENT=$#words
  offered=()
  _mr415dk-cli
}

# expect PATTERN WORD...: one of the entries offered must match PATTERN.
expect() {
  local want=$1
  shift
  complete "$@"
  if [[ -z ${(M)offered:#${~want}} ]]; then
    print -r -- "FAIL: [$*] did not offer \"$want\": ${(j:|:)offered}"
    failed=1
  fi
}

# Loading the file defines the functions and runs the completion once.
words=(mr415dk-cli "")
CURRENT=2
source $1

expect zh mr415dk-cli --lang ""
expect en mr415dk-cli --lang=
expect 'plans:*' mr415dk-cli --lang=en ""
expect 'plans:*' mr415dk-cli --lang en ""
# Every command takes --lang after it too.
for command in ports read write backups audit restore show diff settings set export import plans tune report check; do
  expect '--lang*\(zh en\)' mr415dk-cli --lang en $command -
done
expect '--plan*:_mr415dk_cli_plans' mr415dk-cli import --plan ""

# A plan whose name holds a space is one candidate.
data=$(mktemp -d)
trap 'rm -rf $data' EXIT
mkdir -p $data/mr415dk/plans
print 'Location,Name,Frequency' >"$data/mr415dk/plans/My Plan.csv"
export XDG_DATA_HOME=$data
cli=mr415dk-cli
offered=()
_mr415dk_cli_plans
for plan in 'My Plan' PMR446; do
  if (( ! ${offered[(Ie)$plan]} )); then
    print -r -- "FAIL: the plans offered were ${(j:|:)offered}, without \"$plan\""
    failed=1
  fi
done
exit $failed
