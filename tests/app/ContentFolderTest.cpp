/*
 * Checks which content folder is chosen for a given executable folder. The parameterised test
 * builds each layout under a temporary prefix and compares the folder found with the expected one.
 * Two plain tests cover the form of the installed path and an empty executable folder.
 */
#include "src/app/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// An executable in <prefix>/bin with, beside it, a build tree's content
// folder, an installed tree's, both, or neither.
struct Layout {
    const char* name;
    bool buildTree;
    bool installed;
    const char* expected;  // "build tree" or "installed"
};

class ContentFolderTest : public ::testing::TestWithParam<Layout> {};

TEST_P(ContentFolderTest, FindsTheContentFromTheExecutablesFolder) {
    const Layout& layout = GetParam();
    TempFolder prefix;
    ASSERT_FALSE(prefix.path().empty());
    const fs::path bin = fs::path(prefix.path()) / "bin";
    const fs::path besideIt = bin / "content";
    // Folds the ".." away by text alone, without looking at the disk. The final check compares
    // strings, so find() has to return the folded form too.
    const fs::path installed = (bin / ContentFolder::installedRelativeToExecutable()).lexically_normal();
    // Made for every layout, so that only the content folders differ between cases.
    fs::create_directories(bin);
    if (layout.buildTree) fs::create_directories(besideIt);
    if (layout.installed) fs::create_directories(installed);

    // When neither folder was made, this is a path that does not exist: find() is expected to name
    // the build tree's folder all the same.
    const fs::path expected = std::string(layout.expected) == "installed" ? installed : besideIt;
    EXPECT_EQ(ContentFolder::find(bin.string()), expected.string());
}

// The last argument names each case after its layout. GoogleTest wants such names unique and
// without spaces, hence the run-together words.
INSTANTIATE_TEST_SUITE_P(Layouts, ContentFolderTest,
                         ::testing::Values(Layout{"BuildTree", true, false, "build tree"},
                                           Layout{"Installed", false, true, "installed"},
                                           Layout{"BuildTreeWinsOverInstalled", true, true, "build tree"},
                                           Layout{"NeitherNamesTheBuildTreeFolder", false, false, "build tree"}),
                         [](const ::testing::TestParamInfo<Layout>& test) { return std::string(test.param.name); });

TEST(ContentFolderTest, InstalledContentLiesUnderThePrefixNotBesideTheExecutable) {
    const fs::path relative = ContentFolder::installedRelativeToExecutable();
    EXPECT_TRUE(relative.is_relative());
    // A path iterates by component, so this is the first step, which has to lead out of the
    // executable's folder.
    EXPECT_EQ(*relative.begin(), "..");
    EXPECT_EQ(relative.filename(), "blastmaze");
}

TEST(ContentFolderTest, AnUnreadableExecutablePathLeavesTheWorkingFolder) {
    EXPECT_EQ(ContentFolder::find(""), "content");
}

}  // namespace
