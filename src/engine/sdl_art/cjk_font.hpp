#pragma once

#include <string>

// The CJK font file: fontconfig's match for WenQuanYi Micro Hei, else Debian's known path.
// Throws std::runtime_error naming the package when neither exists.
std::string findCjkFont();
