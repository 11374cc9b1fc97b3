#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Differential run of two builds of the program over random worksheets:
#   bench/app/vergleich.sh THIS OTHER [COUNT] [SEED] [DPI]
# THIS and OTHER are ziffernkorb programs; zufallsblaetter (built beside bench_app_pdf) writes
# COUNT worksheets. For each, both print two sheets with solution sheets to PDF, draw the
# preview as PNG, list the problems and save the worksheet, all with the same seed. The PDFs
# must look and read the same (every page rendered by pdftoppm at DPI, compared pixel by pixel,
# and the text pdftotext extracts); the other outputs must be the same bytes.
set -u
this="$1" other="$2" count="${3:-200}" seed="${4:-1}" dpi="${5:-150}"
here="$(dirname "$0")"
blaetter="${ZUFALLSBLAETTER:-$(dirname "$this")/../../bench/app/zufallsblaetter}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/cfg"
"$blaetter" "$work/in" "$count" "$seed" || exit 1
export QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 XDG_CONFIG_HOME="$work/cfg"

run() { # program dir file n
    local p="$1" d="$2" f="$3" n="$4"
    mkdir -p "$d"
    "$p" --pdf "$d/out.pdf" --sheets 2 --solutions --new --seed "$n" "$f" 2>"$d/pdf.err"
    echo "exit $?" >>"$d/pdf.err"
    "$p" --png "$d/out.png" --new --seed "$n" "$f" 2>>"$d/pdf.err"
    "$p" --problems --new --seed "$n" "$f" >"$d/problems.txt" 2>>"$d/pdf.err"
    "$p" --save "$d/out.zkb" --new --seed "$n" "$f" 2>>"$d/pdf.err"
}

pages=0 sheets=0 differ=0 smaller=0 bytes_this=0 bytes_other=0
n=0
for f in "$work"/in/*.zkb; do
    n=$((n + 1))
    a="$work/a" b="$work/b"
    rm -rf "$a" "$b"
    run "$this" "$a" "$f" "$n"
    run "$other" "$b" "$f" "$n"
    bad=""
    for x in pdf.err problems.txt out.png out.zkb; do
        cmp -s "$a/$x" "$b/$x" || bad="$bad $x"
    done
    if [ -s "$b/out.pdf" ]; then
        pdftoppm -r "$dpi" "$a/out.pdf" "$a/p" && pdftoppm -r "$dpi" "$b/out.pdf" "$b/p"
        for img in "$b"/p-*.ppm; do
            pages=$((pages + 1))
            cmp -s "$img" "$a/$(basename "$img")" || bad="$bad page-$(basename "$img")"
        done
        [ "$(ls "$a"/p-*.ppm | wc -l)" = "$(ls "$b"/p-*.ppm | wc -l)" ] || bad="$bad page-count"
        cmp -s <(pdftotext "$a/out.pdf" -) <(pdftotext "$b/out.pdf" -) || bad="$bad text"
        sa=$(stat -c %s "$a/out.pdf") sb=$(stat -c %s "$b/out.pdf")
        bytes_this=$((bytes_this + sa)) bytes_other=$((bytes_other + sb))
        [ "$sa" -le "$sb" ] && smaller=$((smaller + 1))
    fi
    sheets=$((sheets + 1))
    if [ -n "$bad" ]; then
        differ=$((differ + 1))
        echo "$(basename "$f") (seed $n) differs:$bad"
        [ -n "${ZK_BEHALTEN:-}" ] && cp -r "$a" "$ZK_BEHALTEN/$(basename "$f").this" &&
            cp -r "$b" "$ZK_BEHALTEN/$(basename "$f").other" && cp "$f" "$ZK_BEHALTEN/"
    fi
done
echo "worksheets $sheets, pages compared $pages at $dpi dpi, worksheets differing $differ," \
    "PDF not larger $smaller, PDF bytes $bytes_this against $bytes_other"
[ "$differ" = 0 ]
