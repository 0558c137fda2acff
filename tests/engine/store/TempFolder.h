/*
 * Gives tests a place on disk of their own, made by the constructor and deleted by the destructor.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder under the test temp dir, removed with everything in it when
// the test ends.
class TempFolder {
public:
    // mkdtemp fills in the X's in place; if it fails, the path stays empty.
    TempFolder() {
        std::string pattern = ::testing::TempDir() + "blastmaze-XXXXXX";
        if (mkdtemp(&pattern[0])) path_ = pattern;
    }
    // The error code keeps a failed removal from throwing out of a destructor.
    ~TempFolder() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    // A copy would delete the folder under the other object.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Makes missing parent folders and replaces an existing file.
    void write(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        std::ofstream(file(name), std::ios::binary) << contents;
    }

private:
    std::string path_;
};
