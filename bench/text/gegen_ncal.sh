#!/usr/bin/env bash
# 1000 calls of `tagmerk-text monat 7.2026` against 1000 calls of `ncal -bwM 7 2026`, the two
# runs alternating; prints the medians of the whole runs and their ratio. Needs the Debian
# package ncal and a Release build:
#   bench/text/gegen_ncal.sh [build/release/tagmerk/tagmerk-text] [pairs, default 5] [calls, default 1000]
set -euo pipefail
werkzeug=$(realpath "${1:-build/release/tagmerk/tagmerk-text}")
paare=${2:-5}
aufrufe=${3:-1000}
hier=$(dirname "$(realpath "$0")")
source "$hier/messen.sh"
braucht ncal ncal
betritt_leeres_verzeichnis

oft() { local i; for ((i = 0; i < aufrufe; ++i)); do "$@"; done; }
t=(); n=()
for _ in $(seq "$paare"); do
  t+=("$(mikrosekunden oft "$werkzeug" monat 7.2026)")
  n+=("$(mikrosekunden oft ncal -bwM 7 2026)")
done
mt=$(median "${t[@]}"); mn=$(median "${n[@]}")
echo "${aufrufe} Aufrufe: tagmerk-text monat ${mt} µs, ncal -bwM ${mn} µs (Median aus ${paare} Paaren), Verhältnis $(verhaeltnis "$mt" "$mn")"
