/*
 * Tries the folder beside the executable, then the installed one, and returns a path even when
 * neither exists, so the caller has to check it.
 */
#include "src/app/ContentFolder.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kBuildTreeFolder = "content";

bool isFolder(const std::filesystem::path& path) {
    // The error_code overload answers false for a missing or unreadable path where the other one
    // could throw.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::string ContentFolder::find(const std::string& executableFolder) {
    if (executableFolder.empty()) return kBuildTreeFolder;
    const std::filesystem::path beside = std::filesystem::path(executableFolder) / kBuildTreeFolder;
    if (isFolder(beside)) return beside.string();
    // Normalising works on the text alone: /usr/bin/../share becomes /usr/share, which also reads
    // better in messages.
    const std::filesystem::path installed =
        (std::filesystem::path(executableFolder) / installedRelativeToExecutable()).lexically_normal();
    if (isFolder(installed)) return installed.string();
    return beside.string();
}

std::string ContentFolder::installedRelativeToExecutable() { return BLASTMAZE_INSTALLED_CONTENT; }
