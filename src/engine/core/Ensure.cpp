/*
 * Reports a broken promise on stderr, then ends the process.
 */
#include "engine/core/Ensure.h"

#include <cstdio>
#include <cstdlib>

void Abort(const char* brokenPromise) {
    std::fprintf(stderr, "trovenna: internal error: %s\n", brokenPromise);
    std::abort();
}
