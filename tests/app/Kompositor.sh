#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM [ARGS...] on a headless Wayland compositor of its own, on a socket in a runtime
# folder of its own: weston, which has no input devices, or sway, which brings a window to the
# front through xdg-activation (with focus). Waits for the socket and stops the compositor
# afterwards. The program's exit status is the script's; a crash fails.
# sway refuses to run as root: as root it runs as nobody.
# Usage: Kompositor.sh weston|sway PROGRAM [ARGS...]
set -eu
kompositor=$1
shift
tmp=$(mktemp -d)
chmod 711 "$tmp"
pid=
aufraeumen() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT

# The compositor's own runtime folder, where its socket appears.
ort="$tmp/kompositor"
mkdir -p "$ort"
chmod 700 "$ort"
case "$kompositor" in
weston)
  XDG_RUNTIME_DIR="$ort" weston --backend=headless-backend.so --socket=wayland-zk \
    --idle-time=0 --no-config >"$tmp/kompositor.log" 2>&1 &
  ;;
sway)
  printf 'xwayland disable\nfocus_on_window_activation focus\n' >"$ort/sway.conf"
  als=
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$ort"
    als="setpriv --reuid=nobody --regid=nogroup --clear-groups"
  fi
  env -i PATH="$PATH" HOME="$ort" XDG_RUNTIME_DIR="$ort" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    $als sway -c "$ort/sway.conf" >"$tmp/kompositor.log" 2>&1 &
  ;;
*)
  echo "unknown compositor: $kompositor" >&2
  exit 2
  ;;
esac
pid=$!

. "$(dirname "$0")/../common/EigenesZuhause.sh"
eigenes_zuhause "$tmp"
unset DISPLAY WAYLAND_SOCKET QT_IM_MODULE SWAYSOCK
# No print server, so printing goes into a PDF file.
export CUPS_SERVER="$tmp/kein-druckserver" QT_QPA_PLATFORM=wayland ZK_KOMPOSITOR="$kompositor"

# Until the compositor listens (sway names its socket itself, and its window-manager socket
# too), however long a busy machine takes; one that ends first has failed.
ende=$(($(date +%s) + 120))
while :; do
  for s in "$ort"/wayland-*; do
    if [ -S "$s" ]; then WAYLAND_DISPLAY=$s; fi
  done
  for s in "$ort"/sway-ipc.*.sock; do
    if [ -S "$s" ]; then SWAYSOCK=$s; fi
  done
  if [ -n "${WAYLAND_DISPLAY:-}" ] && { [ "$kompositor" != sway ] || [ -n "${SWAYSOCK:-}" ]; }; then
    break
  fi
  if ! kill -0 "$pid" 2>/dev/null || [ "$(date +%s)" -ge "$ende" ]; then
    echo "$kompositor did not start:" >&2
    cat "$tmp/kompositor.log" >&2
    exit 1
  fi
  sleep 0.1
done
export WAYLAND_DISPLAY
if [ -n "${SWAYSOCK:-}" ]; then export SWAYSOCK; fi

status=0
"$@" || status=$?
if [ "$status" -gt 128 ]; then
  echo "killed by signal $((status - 128))" >&2
fi
exit "$status"
