# Helpers of the side-by-side scripts, sourced by them: whole-process wall time and medians.
# mikrosekunden BEFEHL...  prints the wall time of one run in microseconds (output discarded)
mikrosekunden() {
  local anfang ende
  anfang=$(date +%s%N)
  "$@" > /dev/null
  ende=$(date +%s%N)
  echo $(( (ende - anfang) / 1000 ))
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
verhaeltnis() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
# braucht PROGRAMM PAKET: leaves the script with a hint when a peer is missing
braucht() { command -v "$1" >/dev/null || { echo "$1 fehlt: apt-get install $2" >&2; exit 1; }; }
# betritt_leeres_verzeichnis: a fresh folder $verzeichnis as the current one and the data
# directory, removed when the script ends
betritt_leeres_verzeichnis() {
  verzeichnis=$(mktemp -d)
  trap 'rm -rf "$verzeichnis"' EXIT
  cd "$verzeichnis"
  export TAGMERK_DATEN="$verzeichnis"
}
