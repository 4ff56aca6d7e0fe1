#!/usr/bin/env bash
# Whole-process wall time of tagmerk-text against hebcal for the Hebrew date of every day from
# 1 January 2000 to 31 December 2999 (365,243 days), the two run alternately; prints the median
# of each and their ratio. Needs the Debian package hebcal and a Release build:
#   bench/text/gegen_hebcal.sh [build/release/tagmerk/tagmerk-text] [pairs, default 7]
set -euo pipefail
werkzeug=$(realpath "${1:-build/release/tagmerk/tagmerk-text}")
paare=${2:-7}
hier=$(dirname "$(realpath "$0")")
source "$hier/messen.sh"
braucht hebcal hebcal
betritt_leeres_verzeichnis
printf '%s' '$Monat$/$Tag$/$Jahr$ $Tag.jüdisch$. $Monat.jüdisch$ $Jahr.jüdisch$' > j.zkr

t=(); h=()
for _ in $(seq "$paare"); do
  t+=("$(mikrosekunden "$werkzeug" vorlage j.zkr 1.1.2000 --bis 31.12.2999)")
  h+=("$(mikrosekunden hebcal -d -x -h --years 1000 2000)")
done
mt=$(median "${t[@]}")
mh=$(median "${h[@]}")
echo "tagmerk-text ${mt} µs, hebcal ${mh} µs (Median aus ${paare} Paaren), Verhältnis $(verhaeltnis "$mt" "$mh")"
