#!/usr/bin/env bash
# The bash completion of mr415dk-cli, as the shell calls it: each case is the words typed so
# far (the last one being completed) and the candidates the completion must offer.
# Usage: CompletionTest.sh COMPLETION_SCRIPT CLI_FOLDER
set -uo pipefail
source "$1"
export PATH="$2:$PATH"
failed=0

# expect "CANDIDATES" WORD...: completes the last word and compares the sorted candidates.
expect() {
    local want=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _mr415dk_cli
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')
    if [[ $got != "$want" ]]; then
        echo "FAIL: [$*] offered \"$got\", expected \"$want\""
        failed=1
    fi
}

expect "--help --lang --version" mr415dk-cli --
expect "en zh" mr415dk-cli --lang ""
expect "write" mr415dk-cli --lang en wr
expect "write" mr415dk-cli --lang=zh wr
# as bash-completion splits --lang=zh
expect "write" mr415dk-cli --lang = zh wr
expect "en zh" mr415dk-cli --lang = ""
expect "--accept-findings --all-ports --ani --ani-from --ani-step" mr415dk-cli --lang en write --a
expect "--accept-findings --all-ports --ani --ani-from --ani-step" mr415dk-cli write --lang zh --port COM1 --a
expect "en zh" mr415dk-cli write --port COM1 --lang ""
expect "--since" mr415dk-cli audit --s
expect "PMR446" mr415dk-cli --lang en import --plan P
# A plan whose name holds a space is one word, quoted for the shell.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/mr415dk/plans"
printf 'Location,Name,Frequency\n' >"$data/mr415dk/plans/My Plan.csv"
export XDG_DATA_HOME=$data
expect 'My\ Plan PMR446' mr415dk-cli import --plan ""
expect 'My\ Plan' mr415dk-cli import --plan My
expect 'My\ Plan' mr415dk-cli import --plan 'My\ P'
expect "high low online" mr415dk-cli --lang en tune ""
# The rule sets: none, the built-in ones, the user's files of the data folder.
mkdir -p "$data/mr415dk/rules"
printf 'frequency 451.125\n' >"$data/mr415dk/rules/site.rules"
expect "frs none pmr446 site" mr415dk-cli check --rules ""
expect "site" mr415dk-cli write --port COM1 --rules s
# After KEY= of set: the items the setting takes, as bash-completion splits at the = sign and
# as one word.
export MR415DK_LANG=en
expect "off on" mr415dk-cli set radio.sin end-tone = ""
expect "off" mr415dk-cli set radio.sin end-tone = of
expect "off on" mr415dk-cli set radio.sin end-tone =
expect "end-tone=off end-tone=on" mr415dk-cli set radio.sin end-tone=
expect "Chinese English None" mr415dk-cli set radio.sin voice = ""
# restore: the backups by name, not the files of the current folder.
mkdir -p "$data/mr415dk/backups"
: >"$data/mr415dk/backups/20261217-101500-000_COM1.sin"
expect "20261217-101500-000_COM1.sin" mr415dk-cli restore --port COM1 ""
expect "" mr415dk-cli restore --port COM1 nothing
exit $failed
