#pragma once

#include <string>

// The folder of the shipped assets, looked up at run time so that a build tree, a portable copy
// and an installed game all find theirs: $AEROLANE_ASSETS when set; else `assets` beside the
// executable; else the install prefix's `share/aerolane`, seen from the executable's `bin`.
std::string assetsDir();

// The same choice from its inputs: `env` is the variable's value (null when unset), `exe_dir`
// the executable's folder (empty when unknown, then relative to the working folder).
std::string assetsDirFrom(const char* env, const std::string& exe_dir);
