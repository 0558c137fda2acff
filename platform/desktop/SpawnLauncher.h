#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/desktop/ProgramLauncher.h"

namespace desktop {

// Starts programs with posix_spawnp. Programs it started are reaped when
// they have finished, at the next launch or at its destruction; one still
// running then is left to the system rather than waited for.
class SpawnLauncher : public ProgramLauncher {
public:
    SpawnLauncher() = default;
    ~SpawnLauncher() override;
    SpawnLauncher(const SpawnLauncher&) = delete;
    SpawnLauncher& operator=(const SpawnLauncher&) = delete;

    bool launch(const std::vector<std::string>& argv) override;
    // Blocks until every program it started has ended; the number that
    // ended with status 0.
    int waitForAll();

private:
    void reapFinished();

    std::vector<pid_t> running_;
};

}  // namespace desktop
