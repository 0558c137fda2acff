/*
 * Makes a uniquely named folder on construction and deletes it recursively on destruction,
 * ignoring errors both times.
 */
#include "engine/core/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return;
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp fills in the trailing X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
