/*
 * Maps content names to paths under one root and reads whole files. fullPathForFilename is the
 * gate for names: a refused one gives an empty path, which isFileExist and getContents take as
 * failure before touching the disk. The static readFile uses its path as given, without the root
 * or that check. Filesystem queries take an error_code, so a failed one comes back as a value and
 * not as an exception.
 */
#include "engine/assets/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// The content folder sits beside the executable, so a build tree or an
// unpacked release runs from wherever it was put.
std::string defaultContentRoot() {
    const std::string folder = FileUtils::executableFolder();
    // With no folder known the path is relative, so it resolves against the working folder.
    if (folder.empty()) return "content";
    return (std::filesystem::path(folder) / "content").string();
}

}  // namespace

std::string FileUtils::executableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "";
    return executable.parent_path().string();
}

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : contentRoot_(defaultContentRoot()) {}

void FileUtils::setContentRoot(const std::string& dir) {
    // "data//" becomes "data"; a lone "/" is kept, since stripping it would leave an empty root.
    contentRoot_ = dir;
    while (contentRoot_.size() > 1 && contentRoot_.back() == '/') contentRoot_.pop_back();
}

bool FileUtils::isSafeRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    // The `<=` lets a trailing slash give one more, empty component, so "a/" is refused. For "a/b"
    // `start` goes 0, 2, 4, and the loop ends past the size of 3.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string component = name.substr(start, end - start);
        if (component.empty() || component == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!isSafeRelativeName(name)) return "";
    return contentRoot_ + "/" + name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool FileUtils::getContents(const std::string& name, std::string& out, std::string& error) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        error = "refused file name \"" + name + "\"";
        return false;
    }
    return readFile(path, out, error);
}

bool FileUtils::getContents(const std::string& name, std::string& out) const {
    std::string error;
    return getContents(name, out, error);
}

bool FileUtils::readFile(const std::string& path, std::string& out, std::string& error) {
    std::error_code status;
    if (!std::filesystem::is_regular_file(path, status)) {
        error = "no such file: " + path;
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, status);
    if (status) {
        error = "cannot read " + path + ": " + status.message();
        return false;
    }
    if (size > kMaxFileSize) {
        error = path + " is larger than " + std::to_string(kMaxFileSize) + " bytes";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    // Read one byte past the bound so a file that grew since the size check
    // is still caught.
    std::string contents(static_cast<std::size_t>(size) + 1, '\0');
    // Asking for a byte more than the file holds normally runs into its end and sets the fail bit,
    // so the outcome is judged by bad() and gcount() instead.
    file.read(&contents[0], static_cast<std::streamsize>(contents.size()));
    const std::size_t got = static_cast<std::size_t>(file.gcount());
    if (file.bad() || got > kMaxFileSize) {
        error = "cannot read " + path;
        return false;
    }
    // Drops the spare byte, and more if the file shrank after its size was taken.
    contents.resize(got);
    out = std::move(contents);
    return true;
}

}  // namespace engine
