# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that start the program for real: a home, settings, data and runtime
# folder of its own under the given folder, so that nothing of the user's is read or written
# (the start-up registration included).
eigenes_zuhause() { # folder
  export HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data"
  export XDG_RUNTIME_DIR="$1/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}
