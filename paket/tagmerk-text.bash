# bash completion for tagmerk-text: commands, options, calendars, conditions and files.

# The shipped files lie in share/tagmerk beside share/bash-completion/completions.
_tagmerk_text_mitgeliefert="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tagmerk" 2>/dev/null && pwd)"

# The templates the tool finds for a name without a folder: in the current directory, in the
# data directory, then among the shipped files; each name once.
_tagmerk_text_vorlagen() {
    local cur="$1" ordner name
    local daten="${TAGMERK_DATEN:-${XDG_DATA_HOME:-$HOME/.local/share}/tagmerk}"
    for ordner in . "$daten" "$_tagmerk_text_mitgeliefert"; do
        [ -n "$ordner" ] && [ -d "$ordner" ] || continue
        for name in "$ordner"/"$cur"*; do
            [[ -f "$name" && "${name,,}" == *.zkr ]] && printf '%s\n' "${name##*/}"
        done
    done | sort -u
}

_tagmerk_text() {
    local cur prev befehl
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"
    befehl="${COMP_WORDS[1]}"

    if [[ $COMP_CWORD -eq 1 ]]; then
        COMPREPLY=($(compgen -W "vorlage jahre uebersicht einlesen monat jahr termine feste ical ical-einlesen --help --version" -- "$cur"))
        return
    fi
    case "$prev" in
        --kalender)
            COMPREPLY=($(compgen -W "gregorianisch juedisch islamisch koptisch julianisch" -- "$cur"))
            return ;;
        --daten)
            # A set is named by its base name: the .IDX files without their extension.
            local idx
            COMPREPLY=()
            while IFS= read -r idx; do
                COMPREPLY+=("${idx%.*}")
            done < <(compgen -f -X '!*.[Ii][Dd][Xx]' -- "$cur")
            return ;;
        --optionen)
            COMPREPLY=($(compgen -W "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15" -- "$cur"))
            return ;;
        --land)
            COMPREPLY=($(compgen -W "BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH keins" -- "$cur"))
            return ;;
        --juedisch)
            COMPREPLY=($(compgen -W "diaspora israel aus" -- "$cur"))
            return ;;
        --bis|--von|--tage)
            return ;;
        --jahrestage)
            COMPREPLY=($(compgen -W "feiern jahrzeit jahrzeit-beide genau" -- "$cur"))
            return ;;
        --ausgabe)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -X '!*.[Ii][Cc][Ss]' -- "$cur") $(compgen -d -- "$cur"))
            return ;;
    esac
    case "$befehl" in
        vorlage)
            if [[ "$cur" == -* ]]; then
                COMPREPLY=($(compgen -W "--kalender --bis --daten --roh --jahrestage --perikopen" -- "$cur"))
            elif [[ "$cur" == */* ]]; then
                compopt -o filenames 2>/dev/null
                COMPREPLY=($(compgen -f -X '!*.[Zz][Kk][Rr]' -- "$cur") $(compgen -d -- "$cur"))
            else
                compopt -o filenames 2>/dev/null
                local vorlage
                COMPREPLY=()
                while IFS= read -r vorlage; do COMPREPLY+=("$vorlage"); done < <(_tagmerk_text_vorlagen "$cur")
                COMPREPLY+=($(compgen -d -- "$cur"))
            fi ;;
        jahre)
            if [[ $COMP_CWORD -eq 2 ]]; then
                COMPREPLY=($(compgen -W "ostern-gregorianisch ostern-julianisch dechija juedische-jahre" -- "$cur"))
            fi ;;
        uebersicht)
            COMPREPLY=($(compgen -W "--daten --optionen" -- "$cur")) ;;
        monat|jahr)
            COMPREPLY=($(compgen -W "--kalender --markiert --daten --jahrestage" -- "$cur")) ;;
        termine)
            COMPREPLY=($(compgen -W "--tage --daten --jahrestage" -- "$cur")) ;;
        feste)
            COMPREPLY=($(compgen -W "--kalender --land --juedisch --islamisch --ohne-islamisch --koptisch --ohne-koptisch" -- "$cur")) ;;
        ical)
            COMPREPLY=($(compgen -W "--daten --von --bis --feste --ausgabe --jahrestage" -- "$cur")) ;;
        ical-einlesen)
            if [[ "$cur" == -* ]]; then
                COMPREPLY=($(compgen -W "--daten --ohne-doppelte" -- "$cur"))
            else
                compopt -o filenames 2>/dev/null
                COMPREPLY=($(compgen -f -X '!*.[Ii][Cc][Ss]' -- "$cur") $(compgen -d -- "$cur"))
            fi ;;
        einlesen)
            if [[ "$cur" == -* ]]; then
                COMPREPLY=($(compgen -W "--daten --ohne-doppelte" -- "$cur"))
            else
                compopt -o filenames 2>/dev/null
                COMPREPLY=($(compgen -f -X '!*.@([Ii][Nn][Hh]|[Dd][Tt][Nn])' -- "$cur") $(compgen -d -- "$cur"))
            fi ;;
    esac
}
complete -F _tagmerk_text tagmerk-text
