/*
 * Starts lame as a child process, waits for it to end and turns its exit status into true or
 * false.
 */
#include "tools/assetgen/Mp3Encoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace assetgen {

bool Mp3Encoder::encode(const std::string& lame, const std::string& wavPath, const std::string& mp3Path,
                        std::string& error) {
    std::vector<std::string> arguments = {lame, "--quiet", "--noreplaygain", "-b", "128", wavPath, mp3Path};
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers lead into the strings in arguments, which must stay alive and unchanged until
    // the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno, and takes the program as a
    // path without searching PATH.
    const int started = posix_spawn(&child, lame.c_str(), nullptr, nullptr, argv.data(), environ);
    if (started != 0) {
        error = "cannot run " + lame + ": " + std::strerror(started);
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so it is simply repeated.
        if (errno == EINTR) continue;
        error = "lost track of " + lame + ": " + std::strerror(errno);
        return false;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    error = lame + " failed on " + wavPath;
    return false;
}

}  // namespace assetgen
