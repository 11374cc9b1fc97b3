#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: uebersetzungen_vollstaendig.sh LUPDATE LRELEASE SRC TS...
# Brings a copy of each translation up to date with the texts of SRC and compiles it: fails
# when a text of SRC has no translation or an unfinished one. The files themselves stay.
set -euo pipefail
lupdate=$1 lrelease=$2 quellen=$3
shift 3
(($#)) || { echo "no translation files" >&2; exit 1; }
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
status=0
for ts in "$@"; do
    kopie="$ordner/$(basename "$ts")"
    cp "$ts" "$kopie"
    # lupdate passes over a tr() it cannot give a context (one called outside a class): such a
    # text would never be translated.
    suche=$("$lupdate" -no-obsolete -locations none "$quellen" -ts "$kopie" 2>&1)
    if grep -E 'cannot be called without context|lacks Q_OBJECT' <<<"$suche" >&2; then
        status=1
    fi
    bericht=$("$lrelease" "$kopie" -qm "$ordner/x.qm" 2>&1)
    echo "$(basename "$ts"): $bericht"
    # "Generated N translation(s) (N finished and 0 unfinished)", and no "Ignored M untranslated".
    if ! grep -q ' and 0 unfinished)' <<<"$bericht" || grep -q 'untranslated' <<<"$bericht"; then
        echo "$(basename "$ts") is not complete; texts without a finished translation:" >&2
        grep -B1 -E '<translation type="unfinished"|<translation></translation>' "$kopie" |
            grep '<source>' >&2 || true
        status=1
    fi
done
exit $status
