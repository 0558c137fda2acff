/*
 * Starts child processes and keeps their ids in running_ until each has been waited for, since a
 * finished child stays a zombie until then. launch() and the destructor collect finished children
 * without blocking; waitForAll() blocks and empties the list.
 */
#include "platform/desktop/SpawnLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace desktop {

SpawnLauncher::~SpawnLauncher() { reapFinished(); }

bool SpawnLauncher::launch(const std::vector<std::string>& argv) {
    reapFinished();
    if (argv.empty() || argv.front().empty()) {
        engine::Log::error("launcher: no program to start");
        return false;
    }
    std::vector<char*> arguments;
    // The pointers refer to the strings in argv, which outlive the call; the extra slot is for the
    // closing null that ends the list.
    arguments.reserve(argv.size() + 1);
    // posix_spawnp takes char* for historical reasons; it writes nothing.
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ);
    // The error number is the return value here, not errno.
    if (error != 0) {
        engine::Log::error("launcher: cannot start " + argv.front() + ": " + std::strerror(error));
        return false;
    }
    running_.push_back(child);
    return true;
}

int SpawnLauncher::waitForAll() {
    int succeeded = 0;
    for (const pid_t child : running_) {
        int status = 0;
        pid_t waited = 0;
        // A signal can interrupt the wait, so it is repeated until the child is collected or a
        // real error comes back.
        do {
            waited = waitpid(child, &status, 0);
        } while (waited < 0 && errno == EINTR);
        if (waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) ++succeeded;
    }
    running_.clear();
    return succeeded;
}

void SpawnLauncher::reapFinished() {
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](pid_t child) {
                                      int status = 0;
                                      const pid_t waited = waitpid(child, &status, WNOHANG);
                                      // With WNOHANG a result of 0 means still running, and the id
                                      // is kept. A collected child is dropped, as is one that can
                                      // no longer be waited for.
                                      return waited == child || waited < 0;
                                  }),
                   running_.end());
}

}  // namespace desktop
