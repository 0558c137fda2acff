#pragma once

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Runs independent jobs on a few threads. Each job writes its own files, so
// the output is the same whatever the order they finish in; the error
// reported is that of the first failing job in list order.
class JobRunner {
public:
    using Job = std::function<bool(std::string& error)>;

    static bool run(const std::vector<Job>& jobs, int threads, std::string& error);
};

}  // namespace assetgen
