#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes each ready-made worksheet of the built program into a folder, from the program's own
# list, with the same problems at every build.
# Usage: vorlagen.sh PROGRAM FOLDER
set -eu
programm=$1
ordner=$2
namen=$("$programm" --template list | cut -f1)
for name in $namen; do
    "$programm" --save "$ordner/$name.zkb" --template "$name" --seed 1 --paper A4
done
