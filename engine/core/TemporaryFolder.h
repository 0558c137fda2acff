#pragma once

#include <string>

namespace engine {

// A fresh, private folder under the system's temporary directory, removed
// with everything in it when this goes. Runs that must not touch the
// player's real files (a screenshot, a simulated level) keep their store here.
class TemporaryFolder {
public:
    // `prefix` starts the folder's name; path() is empty when it could not be made.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine
