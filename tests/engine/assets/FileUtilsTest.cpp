/*
 * Checks how file names are resolved against the content root, and which names are refused. The
 * fixture points the shared FileUtils instance at the test data for the length of a test and then
 * restores the earlier root.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/FileUtils.h"
#include "tests/engine/assets/ContentRootScope.h"

using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // The trailing slash is dropped: paths come out with single slashes.
    ContentRootScope root_{BLASTMAZE_TEST_DATA_DIR "/engine/assets/"};
};

TEST_F(FileUtilsTest, DefaultRootIsContentBesideTheExecutable) {
    // The fixture has already changed the root, so the default is read from the saved value.
    // "/content" is 8 characters long.
    const std::string& original = root_.savedRoot();
    EXPECT_EQ(original.substr(original.size() - 8), "/content");
}

TEST_F(FileUtilsTest, FindsAndReadsFilesUnderTheRoot) {
    const FileUtils& files = FileUtils::getInstance();
    EXPECT_EQ(files.fullPathForFilename("Sheets/things.plist"),
              std::string(BLASTMAZE_TEST_DATA_DIR) + "/engine/assets/Sheets/things.plist");
    EXPECT_TRUE(files.isFileExist("Sheets/things.plist"));
    EXPECT_FALSE(files.isFileExist("Sheets/absent.plist"));
    // A folder exists under this name, but it does not count as a file.
    EXPECT_FALSE(files.isFileExist("Sheets"));
    std::string contents;
    ASSERT_TRUE(files.getContents("picture_6x3.png", contents));
    EXPECT_EQ(contents.size(), 104u);
    std::string error;
    EXPECT_FALSE(files.getContents("Sheets", contents, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(FileUtilsTest, RefusesNamesThatLeaveTheRoot) {
    const FileUtils& files = FileUtils::getInstance();
    // Refusal goes by the form of the name: "Sheets//things.plist" would lead to a real file and
    // "a/.." would stay inside the root, yet both are turned down.
    for (const char* name : {"../x", "Sheets/../../x", "..", "/etc/passwd", "", "Sheets//things.plist", "a/.."}) {
        EXPECT_EQ(files.fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files.isFileExist(name)) << name;
        std::string contents, error;
        EXPECT_FALSE(files.getContents(name, contents, error)) << name;
    }
    // A "." part is allowed, and "..things.png" merely begins with two dots.
    EXPECT_TRUE(FileUtils::isSafeRelativeName("./Sheets/..things.png"));
}

}  // namespace
