# bash completion for tagmerk-text: commands, options, calendars, conditions and files.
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
        --ausgabe)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -X '!*.[Ii][Cc][Ss]' -- "$cur") $(compgen -d -- "$cur"))
            return ;;
    esac
    case "$befehl" in
        vorlage)
            if [[ "$cur" == -* ]]; then
                COMPREPLY=($(compgen -W "--kalender --bis --daten --roh --perikopen" -- "$cur"))
            else
                compopt -o filenames 2>/dev/null
                COMPREPLY=($(compgen -f -X '!*.[Zz][Kk][Rr]' -- "$cur") $(compgen -d -- "$cur"))
            fi ;;
        jahre)
            if [[ $COMP_CWORD -eq 2 ]]; then
                COMPREPLY=($(compgen -W "ostern-gregorianisch ostern-julianisch dechija juedische-jahre" -- "$cur"))
            fi ;;
        uebersicht)
            COMPREPLY=($(compgen -W "--daten --optionen" -- "$cur")) ;;
        monat|jahr)
            COMPREPLY=($(compgen -W "--kalender --markiert --daten" -- "$cur")) ;;
        termine)
            COMPREPLY=($(compgen -W "--tage --daten --jahrestage" -- "$cur")) ;;
        feste)
            COMPREPLY=($(compgen -W "--kalender --land --juedisch --islamisch --ohne-islamisch --koptisch --ohne-koptisch" -- "$cur")) ;;
        ical)
            COMPREPLY=($(compgen -W "--daten --von --bis --feste --ausgabe" -- "$cur")) ;;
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
