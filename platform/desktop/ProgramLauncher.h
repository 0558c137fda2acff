#pragma once

#include <string>
#include <vector>

namespace desktop {

// Starts another program with an argument list: argv[0] is the program,
// found on PATH unless it names a path, and every other element reaches it
// as one argument, untouched. No shell is involved.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Does not wait for the program; false when it could not be started.
    virtual bool launch(const std::vector<std::string>& argv) = 0;
};

}  // namespace desktop
