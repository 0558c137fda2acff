#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The inputs Debian's stb_image mishandles (each found by fuzzing it), looked
// for before it is given the bytes: it writes or reads past its tables, or
// allocates what a header claims, instead of refusing them. Each of these is
// a broken picture, so refusing them refuses nothing that decodes.
class StbImageGuard {
public:
    // Empty when stb may be given the bytes; otherwise what is wrong.
    static std::string trapIn(const unsigned char* data, std::size_t size);
};

}  // namespace engine
