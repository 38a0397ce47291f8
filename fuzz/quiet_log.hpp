#pragma once

#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

// The game logs every refused store and bad request on standard error; at thousands of inputs a
// second that buries the fuzzer's own report. The game's Log takes the logger of this name.
inline void quietGameLog() {
    if (!spdlog::get("aerolane")) spdlog::create<spdlog::sinks::null_sink_mt>("aerolane");
}
