#pragma once

#include <string>

namespace assetgen {

// Turns a WAV file into an MP3 with the lame program, run directly with its
// arguments (no shell), so no file name can be taken for a command.
class Mp3Encoder {
public:
    static bool encode(const std::string& lame, const std::string& wavPath, const std::string& mp3Path,
                       std::string& error);
};

}  // namespace assetgen
