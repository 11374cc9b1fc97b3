#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Ziffernkorb on a real X server (Xvfb) and reads the titles of its windows as the
# desktop gets them: each stands exactly as the program gives it, with nothing appended.
# Usage: Fenstertitel.sh PROGRAM
set -eu
programm=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/../common/EigenesZuhause.sh"
eigenes_zuhause "$tmp"
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  "$1" >"$2/ausgabe" 2>&1 &
  pid=$!
  titel="Ziffernkorb 3.2 - prints pages full of highly configurable math problems"
  # Until the window has its title, however long a busy machine takes to start the program;
  # a program that ends first has nothing more to show.
  ende=$(($(date +%s) + 120))
  while :; do
    xwininfo -root -tree >"$2/fenster" 2>/dev/null || true
    if grep -qF "\"$titel\"" "$2/fenster"; then break; fi
    if ! kill -0 "$pid" 2>/dev/null || [ "$(date +%s)" -ge "$ende" ]; then break; fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
' sh "$programm" "$tmp"

titel="Ziffernkorb 3.2 - prints pages full of highly configurable math problems"
if ! grep -qF "\"$titel\"" "$tmp/fenster"; then
  echo "no window is titled \"$titel\"; the windows were:" >&2
  grep '"' "$tmp/fenster" >&2 || true
  cat "$tmp/ausgabe" >&2
  exit 1
fi
# No title carries the program's name a second time (as " — Ziffernkorb").
if grep -F "Ziffernkorb\"" "$tmp/fenster" | grep -vF "\"Ziffernkorb\"" | grep -vF "\"$titel\"" | grep -q .; then
  echo "a title has the program's name appended:" >&2
  grep -F "Ziffernkorb\"" "$tmp/fenster" >&2
  exit 1
fi
echo "main window titled \"$titel\""
