#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With every package installed (./test has run the installer first), the installer calls
# neither apt-get nor sudo and needs no root: stand-ins for both record any call, and an
# unprivileged user runs it where this test runs as root.
set -euo pipefail
stellen="$(mktemp -d)"
trap 'rm -rf "$stellen"' EXIT
# A copy the unprivileged user can read wherever the clone lives.
installer="$stellen/install-deps"
cp "$1" "$installer"
for werkzeug in apt-get apt sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/aufrufe"\nexit 1\n' "$werkzeug" "$stellen" \
    >"$stellen/$werkzeug"
  chmod 755 "$stellen/$werkzeug"
done
chmod 777 "$stellen"

als=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  als=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
status=0
"${als[@]}" env PATH="$stellen:$PATH" bash "$installer" || status=$?
if [ -e "$stellen/aufrufe" ]; then
  echo "the installer called, with everything installed:" >&2
  cat "$stellen/aufrufe" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "the installer failed with everything installed (exit status $status)" >&2
  exit 1
fi
echo "no apt-get, no sudo${als[*]:+, as an unprivileged user}"
