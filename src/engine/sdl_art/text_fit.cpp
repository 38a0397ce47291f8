#include "engine/sdl_art/text_fit.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view ELLIPSIS = "\xE2\x80\xA6";

// The bytes of the UTF-8 character starting at s[i].
size_t charLength(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(len, s.size() - i);
}

char32_t codePoint(std::string_view s, size_t i, size_t len) {
    auto c = static_cast<unsigned char>(s[i]);
    char32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

bool isWide(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// Punctuation that never starts a line.
bool closesLine(char32_t cp) {
    static constexpr char32_t CLOSING[] = {0xFF0C, 0x3002, 0xFF01, 0xFF1F, 0xFF1A, 0xFF1B,
                                           0x3001, 0xFF09, 0x300D, 0x300B, 0x2026};
    return std::find(std::begin(CLOSING), std::end(CLOSING), cp) != std::end(CLOSING);
}

// A paragraph cut where a line may break: words with the spaces before them, and each Chinese
// character on its own.
std::vector<std::string> pieces(std::string_view paragraph) {
    std::vector<std::string> out;
    std::string current;
    bool after_wide = false, after_space = false;
    for (size_t i = 0; i < paragraph.size();) {
        size_t len = charLength(paragraph, i);
        char32_t cp = codePoint(paragraph, i, len);
        bool wide = isWide(cp), space = cp == ' ';
        bool breaks =
            (space && !after_space) || (wide && !closesLine(cp)) || (after_wide && !wide && !space);
        if (breaks && !current.empty()) {
            out.push_back(std::move(current));
            current.clear();
        }
        current.append(paragraph.substr(i, len));
        after_wide = wide;
        after_space = space;
        i += len;
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

int widthOf(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::string trimmedLeft(const std::string& s) {
    size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string{} : s.substr(i);
}

// The longest head of `s` whose width with `tail` after it is at most `width`.
std::string headThatFits(TTF_Font* font, const std::string& s, std::string_view tail, int width) {
    std::string head = s;
    while (!head.empty() && widthOf(font, head + std::string(tail)) > width) {
        size_t j = head.size() - 1;
        while (j > 0 && (static_cast<unsigned char>(head[j]) & 0xC0) == 0x80) --j;
        head.erase(j);
        while (!head.empty() && head.back() == ' ') head.pop_back();
    }
    return head;
}

// Greedy lines no wider than `width`; a piece wider than a line alone is broken between
// characters.
std::vector<std::string> breakLines(TTF_Font* font, std::string_view text, int width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string line;
        for (std::string piece : pieces(paragraph)) {
            std::string joined = line + piece;
            if (line.empty() || widthOf(font, joined) <= width) {
                line = line.empty() ? trimmedLeft(joined) : joined;
            } else {
                lines.push_back(line);
                line = trimmedLeft(piece);
            }
            while (widthOf(font, line) > width) {
                std::string head = headThatFits(font, line, {}, width);
                if (head.empty()) head = line.substr(0, charLength(line, 0));
                lines.push_back(head);
                line = trimmedLeft(line.substr(head.size()));
            }
        }
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

}  // namespace

TextFit fitText(const TextRequest& request, const std::function<TTF_Font*(int px)>& font_at) {
    TextFit fit{request.str, request.px, 1, 1, false};
    if (request.box_w <= 0 || request.px <= 0) {
        fit.lines = fit.max_lines =
            static_cast<int>(std::count(request.str.begin(), request.str.end(), '\n')) + 1;
        return fit;
    }
    int smallest = std::clamp(request.min_px, 1, request.px);
    for (int px = request.px; px >= smallest; --px) {
        TTF_Font* font = font_at(px);
        if (!font) return fit;
        // The outline reaches past the glyphs on both sides.
        int width = std::max(1, request.box_w - 2 * std::max(1, px / 12));
        std::vector<std::string> lines = breakLines(font, request.str, width);
        int max_lines = std::max(1, request.box_h / std::max(1, TTF_FontLineSkip(font)));
        fit = {joined(lines, lines.size()), px, static_cast<int>(lines.size()), max_lines, false};
        if (fit.lines <= max_lines) return fit;
        if (px > smallest) continue;
        // Too long even at the smallest size: the lines that fit, the last cut short.
        std::string last = lines[static_cast<size_t>(max_lines) - 1];
        lines[static_cast<size_t>(max_lines) - 1] =
            headThatFits(font, last, ELLIPSIS, width) + std::string(ELLIPSIS);
        fit = {joined(lines, static_cast<size_t>(max_lines)), px, max_lines, max_lines, true};
    }
    return fit;
}
