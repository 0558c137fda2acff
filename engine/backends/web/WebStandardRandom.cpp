// The C library's rand() and srand() for the browser build, drawing the
// numbers the desktop's C library draws (see GnuRandom). Defining both here
// keeps the browser C library's own pair out of the link.
#include <cstdlib>

#include "engine/backends/web/GnuRandom.h"

namespace {

engine::GnuRandom& generator() {
    static engine::GnuRandom random;
    return random;
}

}  // namespace

extern "C" void srand(unsigned int seed) { generator().seed(seed); }

extern "C" int rand() { return generator().next(); }
