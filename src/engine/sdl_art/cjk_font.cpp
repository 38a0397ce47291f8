#include "engine/sdl_art/cjk_font.hpp"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

static const char* KNOWN_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

static std::string askFontconfig() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    std::string out;
    if (FILE* p = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r")) {
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    // fontconfig falls back to any font; only the CJK face will do.
    return out.find("wqy") != std::string::npos ? out : std::string{};
#endif
}

std::string findCjkFont() {
    std::string found = askFontconfig();
    if (!found.empty() && std::filesystem::exists(found)) return found;
    if (std::filesystem::exists(KNOWN_FONT)) return KNOWN_FONT;
    throw std::runtime_error(
        "the Chinese font WenQuanYi Micro Hei is missing: install it with "
        "`apt-get install fonts-wqy-microhei`");
}
