#pragma once

// AEROLANE_SANITIZED is defined in a build with the address sanitizer (gcc says so with a
// macro, clang with a feature), where its runtime's interface can be called.
#if defined(__SANITIZE_ADDRESS__)
#define AEROLANE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AEROLANE_SANITIZED 1
#endif
#endif
