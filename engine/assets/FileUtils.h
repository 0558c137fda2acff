#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Finds the game's files under one content root. Names are relative paths
// such as "GameProperty/Property/Property_Level_1.plist"; absolute names and
// names that climb out of the root with ".." are refused, so a name taken from
// a data file can never reach outside the content.
class FileUtils {
public:
    // Files bigger than this are refused rather than read into memory: the
    // largest real content (a sprite-sheet texture) is a few megabytes.
    static constexpr std::size_t kMaxFileSize = std::size_t{32} * 1024 * 1024;

    static FileUtils& getInstance();

    // The folder of the running executable, read from /proc/self/exe so that
    // neither argv[0] nor the working folder matters; empty when unreadable.
    static std::string executableFolder();

    void setContentRoot(const std::string& dir);
    const std::string& getContentRoot() const { return contentRoot_; }

    // Root + "/" + name, or an empty string for a refused name.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Reads a whole content file; false (with `error` saying why) for a
    // refused name, a missing or unreadable file, or one over kMaxFileSize.
    bool getContents(const std::string& name, std::string& out, std::string& error) const;
    bool getContents(const std::string& name, std::string& out) const;

    // A relative path without empty or ".." components.
    static bool isSafeRelativeName(const std::string& name);
    // Reads any file by its path, with the same size bound.
    static bool readFile(const std::string& path, std::string& out, std::string& error);

private:
    FileUtils();

    std::string contentRoot_;
};

}  // namespace engine
