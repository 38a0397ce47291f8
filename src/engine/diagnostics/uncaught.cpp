#include "engine/diagnostics/uncaught.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/diagnostics/sanitized.hpp"
#ifdef AEROLANE_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

[[noreturn]] void endProcess() {
    // Rethrown only to be named: this handler's own frame catches it, so the frames of the
    // first throw, below this one, stay as they are for the trace.
    try {
        if (std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
        std::fputs("aerolane: ended by std::terminate\n", stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "aerolane: programming error: %s\n", e.what());
    } catch (...) {
        std::fputs("aerolane: programming error: an exception of no std:: type\n", stderr);
    }
#ifdef AEROLANE_SANITIZED
    __sanitizer_print_stack_trace();
#endif
    std::abort();
}

}  // namespace

void endProcessOnUncaught() {
    std::set_terminate(endProcess);
}
