// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window program, built as a module of its own (ziffernkorb-fenster.so) beside the
// program or in its library folder; the program loads it when no batch mode was asked for.

// Name of the module's file. An installation keeps it in ZK_FENSTER_ORDNER, a path relative
// to the program's folder.
inline constexpr const char* FensterModul = "ziffernkorb-fenster.so";

// Runs the window program on the command line and returns its exit code.
extern "C" int ZiffernkorbFensterStarten(int argc, char* argv[]);
using TFensterStart = int (*)(int, char*[]);
