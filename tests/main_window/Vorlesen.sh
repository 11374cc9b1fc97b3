#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Ziffernkorb on a real X server (Xvfb) with its own session bus and accessibility bus,
# on a ready-made worksheet, and has vorlesen.py read every window as a screen reader does.
# Usage: Vorlesen.sh PROGRAM
set -eu
programm=$1
hier=$(dirname "$0")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/../common/EigenesZuhause.sh"
eigenes_zuhause "$tmp"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export LANGUAGE=en LC_ALL=C.UTF-8
# Qt serves the accessibility bus without asking whether a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# A worksheet with a heading, remainders and a known first problem.
"$programm" --save "$tmp/blatt.zkb" --template class3-division-remainder
ZK_ERSTE_AUFGABE=$("$programm" --problems "$tmp/blatt.zkb" | head -n 1)
export ZK_ERSTE_AUFGABE

# dbus-run-session gives a session bus of its own, on which the accessibility bus launcher
# (at-spi2-core) is started when the program or the reader first asks for it.
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c '
  "$1" "$2/blatt.zkb" >"$2/ausgabe" 2>&1 &
  pid=$!
  /usr/bin/python3 "$3/vorlesen.py"
  status=$?
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  exit $status
' sh "$programm" "$tmp" "$hier" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the program said:" >&2
  cat "$tmp/ausgabe" >&2
fi
exit "$status"
