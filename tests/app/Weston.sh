#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM [ARGS...] on a Wayland compositor of its own: weston with the headless backend,
# which has no input devices, on a socket in a runtime folder of its own. Waits for the socket,
# and stops weston afterwards. The program's exit status is the script's; a crash fails.
# Usage: Weston.sh PROGRAM [ARGS...]
set -eu
tmp=$(mktemp -d)
weston_pid=
aufraeumen() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT
# A home of its own, so that nothing of the user's is read or written.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_SOCKET QT_IM_MODULE
# No print server: printing goes into a PDF file.
export CUPS_SERVER="$tmp/kein-druckserver"
export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=zk-weston

weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
  --no-config >"$tmp/weston.log" 2>&1 &
weston_pid=$!
# Until weston listens, however long a busy machine takes to start it; one that ends first
# has failed.
ende=$(($(date +%s) + 120))
while [ ! -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
  if ! kill -0 "$weston_pid" 2>/dev/null || [ "$(date +%s)" -ge "$ende" ]; then
    echo "weston did not start:" >&2
    cat "$tmp/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done

status=0
"$@" || status=$?
if [ "$status" -gt 128 ]; then
  echo "killed by signal $((status - 128))" >&2
fi
exit "$status"
