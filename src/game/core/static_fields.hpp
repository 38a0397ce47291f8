#pragma once

// The two expansions of a class's list of static fields, whose entries are (type, name, launch
// value): inside the class, the fields themselves; inside its resetStatics, each field back to its
// launch value. An entry without a launch value is left as it is by the reset.
#define AEROLANE_STATIC_FIELD(type, name, ...) static inline type name{};
#define AEROLANE_RESET_STATIC(type, name, ...) __VA_OPT__(name = __VA_ARGS__;)
