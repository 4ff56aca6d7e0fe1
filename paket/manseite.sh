#!/bin/sh
# Turns a man page written in mdoc into the installed form: man(7) as mandoc renders it (without
# hyphenation, .nh), a German header (the section titles, "TAGMERK-Handbuch", the date as
# 2026-12-25), compressed with gzip without a time stamp. Arguments: the page, the version, the
# output file.
set -eu
seite="$1"
version="$2"
ziel="$3"
datum="$(sed -n 's/^\.Dd //p' "$seite")"
iso="$(LC_ALL=C date -d "$datum" +%F)"
LC_ALL=C mandoc -T man "$seite" |
    sed -e '/^\.\\" Automatically generated/d' \
        -e "s/^\\.TH \"\\([^\"]*\\)\" \"\\([^\"]*\\)\" .*/.TH \"\\1\" \"\\2\" \"$iso\" \"TAGMERK $version\" \"TAGMERK-Handbuch\"/" \
        -e 's/^\.SH "NAME"$/.SH "BEZEICHNUNG"/' \
        -e 's/^\.SH "SYNOPSIS"$/.SH "\\[u00DC]BERSICHT"/' \
        -e 's/^\.SH "EXIT STATUS"$/.SH "EXIT-STATUS"/' |
    gzip -9n >"$ziel"
