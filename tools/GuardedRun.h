#pragma once

#include <exception>
#include <iostream>

// How the content tools' main() runs their work: anything thrown on the
// way (a library refusing a file, memory running out) ends the run with its
// message, "TOOL: what", and `failureCode` rather than an abort.
class GuardedRun {
public:
    using Work = int (*)(int argc, char** argv);

    static int run(const char* tool, int failureCode, Work work, int argc, char** argv) {
        try {
            return work(argc, argv);
        } catch (const std::exception& failure) {
            std::cerr << tool << ": " << failure.what() << "\n";
            return failureCode;
        }
    }
};
