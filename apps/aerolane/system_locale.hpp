#pragma once

#include <string>

// The language the player's system asks for, as a locale ("zh_CN.UTF-8", "en-US"): the POSIX
// variables first (LC_ALL, LC_MESSAGES, LANG, in the order they override each other), then
// SDL's preferred locales. Empty when neither names one ("C" and "POSIX" name none).
std::string systemLocale();
