/*
 * Installs a terminate handler that singles out an unhandled std::bad_alloc and passes other
 * terminations on to the handler it replaced.
 */
#include "app/out_of_memory.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

const char* g_program = "kvb";
std::terminate_handler g_previous = nullptr;

[[noreturn]] void onTerminate() {
    if (const std::exception_ptr unhandled = std::current_exception()) {
        try {
            // An exception_ptr does not show its type, so the exception is thrown again for the
            // catch clauses to sort.
            std::rethrow_exception(unhandled);
        } catch (const std::bad_alloc&) {
            std::fprintf(stderr, "%s: not enough memory; the program stops.\n", g_program);
            std::fflush(stderr);
            // Ends without running destructors or atexit handlers, which might ask for memory
            // again.
            std::_Exit(1);
        } catch (...) {
        }
    }
    if (g_previous != nullptr) {
        g_previous();
    }
    std::abort();
}

} // namespace

void endOnUnhandledOutOfMemory(const char* program) {
    // Only the pointer is kept, so the text must last until the program ends, as a string literal
    // does.
    g_program = program;
    g_previous = std::set_terminate(onTerminate);
}
