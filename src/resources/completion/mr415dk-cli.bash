# bash completion for mr415dk-cli: commands, each command's options, serial ports (the COM
# names and the system's devices) for --port, and files by the extension a place wants.

_mr415dk_cli_ports()
{
    local ports=(COM1 COM2 COM3 COM4) dev
    for dev in /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM* /dev/ttyS*; do
        [[ -e $dev ]] && ports+=("$dev")
    done
    COMPREPLY=($(compgen -W "${ports[*]}" -- "$cur"))
}

# The channel plans as 'plans' lists them, one name a line. A name may hold spaces ("My Plan"):
# each is offered whole, quoted as the shell needs it.
_mr415dk_cli_plans()
{
    local plan quoted
    COMPREPLY=()
    while IFS= read -r plan; do
        [[ -n $plan ]] || continue
        printf -v quoted '%q' "$plan"
        [[ $quoted == "$cur"* ]] && COMPREPLY+=("$quoted")
    done < <("${words[0]}" plans 2>/dev/null | cut -f1)
}

# The rule sets --rules takes: none, the built-in ones and the user's NAME.rules files.
_mr415dk_cli_rules()
{
    local folder=${XDG_DATA_HOME:-$HOME/.local/share}/mr415dk/rules names=(none pmr446 frs) file
    [[ ${XDG_DATA_HOME:-} == /* ]] || folder=$HOME/.local/share/mr415dk/rules
    for file in "$folder"/*.rules; do
        [[ -f $file ]] && names+=("$(basename "$file" .rules)")
    done
    COMPREPLY=($(compgen -W "${names[*]}" -- "$cur"))
}

# Lines a command prints (the first tab-separated field of each), offered whole and quoted
# as the shell needs them: "$@" is the command after the program's name.
_mr415dk_cli_lines()
{
    local line quoted
    COMPREPLY=()
    while IFS= read -r line; do
        [[ -n $line ]] || continue
        printf -v quoted '%q' "$line"
        [[ $quoted == "$cur"* ]] && COMPREPLY+=("$quoted")
    done < <("${words[0]}" "$@" 2>/dev/null | cut -f1)
}

# The backups as 'backups' lists them: the file names restore takes.
_mr415dk_cli_backups()
{
    local path quoted
    COMPREPLY=()
    while IFS= read -r path; do
        [[ -n $path ]] || continue
        printf -v quoted '%q' "${path##*/}"
        [[ $quoted == "$cur"* ]] && COMPREPLY+=("$quoted")
    done < <("${words[0]}" backups 2>/dev/null | cut -f4)
}

# Files ending in one of the given extensions, and folders to walk into.
_mr415dk_cli_files()
{
    local pattern="!*.@($1)" extglob_was
    extglob_was=$(shopt -p extglob)
    shopt -s extglob
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -X "$pattern" -- "$cur") $(compgen -d -- "$cur"))
    $extglob_was
}

_mr415dk_cli()
{
    local cur prev words cword
    _init_completion 2>/dev/null || {
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    }

    # bash-completion splits --lang=zh at the = sign: "--lang" "=" "zh".
    if [[ $prev == --lang || ($prev == = && ${words[cword - 2]} == --lang) ]]; then
        COMPREPLY=($(compgen -W "zh en" -- "$cur"))
        return
    fi
    # --lang zh|en may stand before the command: ci is where the command is.
    local ci=1
    while [[ ${words[ci]} == --lang ]] && ((ci + 1 < cword)); do
        ((ci += 2))
        [[ ${words[ci - 1]} == = ]] && ((ci++))
    done
    while [[ ${words[ci]} == --lang=* ]] && ((ci < cword)); do ((ci++)); done

    local commands="ports read write backups audit restore show diff settings set export import plans tune report check"
    if ((cword == ci)); then
        COMPREPLY=($(compgen -W "$commands --lang --help --version" -- "$cur"))
        return
    fi
    local command=${words[ci]} sub=""
    [[ $command == tune ]] && ((cword > ci + 1)) && sub=${words[ci + 1]}

    case $prev in
        --port)
            _mr415dk_cli_ports
            return
            ;;
        --plan)
            _mr415dk_cli_plans
            return
            ;;
        --rules)
            _mr415dk_cli_rules
            return
            ;;
        --command-word | --set | --value | --rx | --tx | --rx-tone | --tx-tone | --at | --since | --ani | --ani-from | --ani-step)
            return
            ;;
        --log)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
        --item)
            COMPREPLY=($(compgen -W "tx-frequency low-power-voltage squelch tx-power" -- "$cur"))
            return
            ;;
        --point)
            COMPREPLY=($(compgen -W "high middle low" -- "$cur"))
            return
            ;;
        --grid)
            COMPREPLY=($(compgen -W "5 6.25" -- "$cur"))
            return
            ;;
        --page)
            COMPREPLY=($(compgen -W "a4 letter" -- "$cur"))
            return
            ;;
        -o)
            case $command in
                export) _mr415dk_cli_files csv ;;
                report) _mr415dk_cli_files pdf ;;
                read)
                    # one radio into a file, several into a folder
                    _mr415dk_cli_files sin
                    ;;
                *) _mr415dk_cli_files sin ;;
            esac
            return
            ;;
    esac

    local options=""
    case $command in
        ports) options="--json" ;;
        read) options="--port --all-ports --command-word --yes --trace --log -o" ;;
        write) options="--port --all-ports --yes --trace --no-verify --backup --command-word --log --force --preview --confirm --ani --ani-from --ani-step --rules --accept-findings" ;;
        restore) options="--port --yes --trace --force" ;;
        check) options="--rules --json" ;;
        audit) options="--since --json --csv" ;;
        show | diff | settings) options="--json" ;;
        set) options="-o" ;;
        export) options="-o --yaml" ;;
        import) options="-o --replace --at --skip-bad --plan" ;;
        report) options="-o --page --text" ;;
        tune)
            if ((cword == ci + 1)); then
                COMPREPLY=($(compgen -W "high low online" -- "$cur"))
                return
            fi
            case $sub in
                high | low) options="--port --set --trace" ;;
                online) options="--port --item --point --value --rx --tx --rx-tone --tx-tone --grid --trace" ;;
            esac
            ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --lang" -- "$cur"))
        return
    fi

    case $command in
        write | show | diff | settings | export | report)
            _mr415dk_cli_files sin
            ;;
        restore)
            # a backup by its name; a path to another file is typed as a path
            if [[ $cur == */* ]]; then _mr415dk_cli_files sin; else _mr415dk_cli_backups; fi
            ;;
        import)
            # the channel list first, then the configuration it goes into
            local i files=0
            for ((i = ci + 1; i < cword; i++)); do
                [[ ${words[i]} != -* && ${words[i - 1]} != @(-o|--at|--plan|--lang) ]] && ((files++))
                [[ ${words[i]} == --plan ]] && ((files++))
            done
            if ((files == 0)); then _mr415dk_cli_files csv; else _mr415dk_cli_files sin; fi
            ;;
        set)
            # after KEY=: the items KEY takes (bash-completion splits "key=val" at the = sign)
            local key="" prefix=""
            if [[ $cur == = ]]; then
                key=${words[cword - 1]}
                cur=""
            elif [[ $prev == = ]]; then
                key=${words[cword - 2]}
            elif [[ $cur == ?*=* ]]; then
                key=${cur%%=*}
                prefix=$key=
                cur=${cur#*=}
            fi
            if [[ -n $key ]]; then
                _mr415dk_cli_lines settings --values "$key"
                COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
                return
            fi
            # after the file: its settings' keys, as 'settings' lists them
            local i file=""
            for ((i = ci + 1; i < cword; i++)); do
                [[ ${words[i]} == *.sin && ${words[i - 1]} != -o ]] && file=${words[i]}
            done
            if [[ -z $file ]]; then
                _mr415dk_cli_files sin
            else
                local keys
                keys=$("${words[0]}" settings "${file/#\~/$HOME}" 2>/dev/null | cut -f1)
                compopt -o nospace 2>/dev/null
                COMPREPLY=($(compgen -W "$keys" -S = -- "$cur"))
            fi
            ;;
    esac
}
complete -F _mr415dk_cli mr415dk-cli
