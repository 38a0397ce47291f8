#include "system_locale.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace {

bool namesLanguage(std::string_view locale) {
    return !locale.empty() && locale != "C" && locale != "POSIX" && !locale.starts_with("C.");
}

}  // namespace

std::string systemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && namesLanguage(value)) return value;
    }
    std::string found;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language && namesLanguage(locales[0].language)) found = locales[0].language;
        SDL_free(locales);
    }
    return found;
}
