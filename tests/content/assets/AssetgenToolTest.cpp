// assetgen itself: the packer, the manifest's checks, and the tool run on a
// small manifest: the same bytes every run, and nothing written for a bad
// manifest.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/AtlasPacker.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/MusicComposer.h"

// POSIX leaves it to the program to declare this variable; posix_spawn below passes it on so that
// the tool gets the test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(BLASTMAZE_TEST_DATA_DIR) + "/assets/small_manifest.json";

// Reads in binary, so bytes come through unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string readAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Runs assetgen with its arguments, stderr kept in a file; returns the
// exit status.
int runAssetgen(const std::string& manifest, const fs::path& out, std::string& stderrText) {
    // The file lies beside the output folder, not in it, so it does not show up when the output is
    // listed. Its parent folder must already exist.
    const fs::path errors = out.string() + ".stderr";
    std::vector<std::string> arguments = {ASSETGEN_PROGRAM, "--manifest", manifest, "--out", out.string(),
                                          "--lame", LAME_PROGRAM, "--font-dir", SYSTEM_FONT_DIR,
                                          "--font-licence", DEJAVU_LICENCE, "--jobs", "2"};
    std::vector<char*> argv;
    // argv points into the strings of arguments, so that vector must not change or go away before
    // the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // The argument array must end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is stderr. The file is opened in the child, and an older one is emptied first.
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int started = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly. Here stderrText keeps its old content, and -1
    // cannot be mistaken for an exit status, which is 0 to 255.
    if (started != 0) return -1;
    int status = 0;
    // Waits for the tool to end before the file is read, so its messages are complete; this also
    // reaps the child.
    waitpid(child, &status, 0);
    stderrText = readAll(errors);
    // A tool ended by a signal has no exit status and gives -1 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Maps each regular file's path, relative to root, to its content, so two output folders can be
// compared directly. A missing root gives an empty map, the same as an empty folder.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = readAll(entry.path());
    }
    return files;
}

// Gives each test a new, empty folder and removes it with its content afterwards, also when an
// assertion failed.
class AssetgenRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the process too: a second run of the suite at once
        // would otherwise clear this folder under the first.
        root_ = fs::temp_directory_path() /
                ("assetgen-test-" + std::to_string(getpid()) + "-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Process numbers come round again, so a folder left by a run that was cut short could
        // bear the same name. remove_all does not mind a missing path.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST(AtlasPackerTest, FramesLandInsideTheTextureWithoutTouching) {
    std::vector<assetgen::PixelSize> frames;
    // Gives a fixed mix of widths from 10 to 99 and heights from 8 to 127, the same on each run:
    // frame 0 is 10 by 8, frame 1 is 47 by 61.
    for (int i = 0; i < 60; ++i) frames.push_back({10 + (i * 37) % 90, 8 + (i * 53) % 120});
    // One frame far wider than the others, so the packer cannot count on similar widths.
    frames.push_back({300, 20});
    std::vector<assetgen::PixelRect> placed;
    assetgen::PixelSize atlas;
    ASSERT_TRUE(assetgen::AtlasPacker::pack(frames, placed, atlas));
    // Placements are matched to frames by index below, so the packer must return them in the order
    // given, whatever order it places them in.
    ASSERT_EQ(placed.size(), frames.size());
    const int gap = assetgen::AtlasPacker::kGap;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const assetgen::PixelRect& a = placed[i];
        EXPECT_EQ(a.width, frames[i].width);
        EXPECT_EQ(a.height, frames[i].height);
        // The gap is kept at the texture's edges as well as between frames.
        EXPECT_GE(a.x, gap);
        EXPECT_GE(a.y, gap);
        EXPECT_LE(a.x + a.width + gap, atlas.width);
        EXPECT_LE(a.y + a.height + gap, atlas.height);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const assetgen::PixelRect& b = placed[j];
            // Two frames are apart when one ends, gap included, before the other starts, on at
            // least one axis. With a gap of 2, a frame at x = 2 that is 10 wide needs its right
            // neighbour at 14 or beyond.
            const bool apart = a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x ||
                               a.y + a.height + gap <= b.y || b.y + b.height + gap <= a.y;
            EXPECT_TRUE(apart) << "frames " << i << " and " << j << " overlap";
        }
    }
}

TEST(AtlasPackerTest, RefusesAFrameWiderThanAnyTexture) {
    std::vector<assetgen::PixelRect> placed;
    assetgen::PixelSize atlas;
    // The frame is exactly as wide as the widest texture, so it fails because of the gap needed on
    // both sides.
    EXPECT_FALSE(assetgen::AtlasPacker::pack({{assetgen::AtlasPacker::kWidest, 10}}, placed, atlas));
}

TEST(ManifestTest, ExpandsNumberedFramesAndTakesCreatureSizes) {
    assetgen::Manifest manifest;
    std::string error;
    ASSERT_TRUE(assetgen::Manifest::load(kFixture, manifest, error)) << error;
    ASSERT_EQ(manifest.sheets().size(), 2u);
    const auto& frames = manifest.sheets()[0].frames;
    ASSERT_EQ(frames.size(), 8u);
    // One numbered entry becomes three frames in a row, so wall.png follows at index 3. Numbering
    // starts at 1 in the names and in index, while count holds the length of the run.
    EXPECT_EQ(frames[0].name, "Tiny_Left_1.png");
    EXPECT_EQ(frames[2].name, "Tiny_Left_3.png");
    EXPECT_EQ(frames[2].index, 3);
    EXPECT_EQ(frames[2].count, 3);
    EXPECT_EQ(frames[0].width, 80);
    EXPECT_EQ(frames[3].name, "wall.png");
    EXPECT_EQ(frames[3].height, 50);
    EXPECT_EQ(manifest.fontLicenceFile(), "fonts/LICENSES.txt");
}

TEST(ManifestTest, RejectsBadManifestsWithAReason) {
    // A frame valid on its own, put into several cases so that the fault lies in what surrounds
    // it.
    const std::string frame = R"({"name": "a.png", "size": [4, 4], "look": {"painter": "tile"}})";
    const struct {
        const char* why;
        std::string text;
        const char* mentions;
    } cases[] = {
        {"not JSON", "{\"sheets\": [", "not valid JSON"},
        {"root not an object", "[]", "JSON object"},
        {"sheet outside the root", R"({"sheets": [{"name": "../x.plist", "frames": [)" + frame + "]}]}", "relative path"},
        {"frame in two sheets",
         R"({"sheets": [{"name": "a.plist", "frames": [)" + frame + R"(]}, {"name": "b.plist", "frames": [)" + frame + "]}]}",
         "listed twice"},
        {"frame without size", R"({"sheets": [{"name": "a.plist", "frames": [{"name": "a.png", "look": {"painter": "tile"}}]}]})",
         "no \"size\""},
        {"numbered frame without range",
         R"({"sheets": [{"name": "a.plist", "frames": [{"name": "a_%i.png", "size": [4, 4], "look": {"painter": "tile"}}]}]})",
         "range"},
        {"unknown creature",
         R"({"sheets": [{"name": "a.plist", "frames": [{"name": "a.png", "look": {"painter": "creature", "creature": "Nobody"}}]}]})",
         "unknown creature"},
        {"huge picture", R"({"pictures": [{"file": "p.png", "size": [99999, 4], "look": {"painter": "panel"}}]})", "size"},
        {"music not mp3", R"({"music": [{"file": "Audio/x.wav", "look": {}}]})", ".mp3"},
        {"sheet without frames", R"({"sheets": [{"name": "a.plist", "frames": []}]})", "no frames"},
    };
    for (const auto& bad : cases) {
        assetgen::Manifest manifest;
        std::string error;
        EXPECT_FALSE(assetgen::Manifest::parse(bad.text, manifest, error)) << bad.why;
        // Looks for a piece of the reason, so that a manifest refused for another fault does not
        // pass the test.
        EXPECT_NE(error.find(bad.mentions), std::string::npos) << bad.why << ": " << error;
    }
}

TEST(MusicComposerTest, ReadsNotesLengthsAndRests) {
    const std::vector<assetgen::Note> notes = assetgen::MusicComposer::parseNotes("A4 C#5*2 | r*3 Bb3");
    // The bar line gives no note of its own, so four notes come out. A note without a star lasts
    // one step.
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_NEAR(notes[0].frequency, 440.0, 1e-9);
    // Equal temperament from A4 = 440 Hz: C#5 is four semitones up, 440 * 2^(4/12) = 554.365, and
    // Bb3 is eleven down, 440 * 2^(-11/12) = 233.082.
    EXPECT_NEAR(notes[1].frequency, 554.365, 1e-3);
    EXPECT_EQ(notes[1].steps, 2);
    // A rest is a note of frequency 0 that still takes up its steps.
    EXPECT_EQ(notes[2].frequency, 0.0);
    EXPECT_EQ(notes[2].steps, 3);
    EXPECT_NEAR(notes[3].frequency, 233.082, 1e-3);
    // In turn: a letter that is no note, a missing octave, a length of zero, an octave that is no
    // number, and no notes at all.
    for (const char* bad : {"H4", "C", "C5*0", "C#x", ""}) {
        EXPECT_ANY_THROW(assetgen::MusicComposer::parseNotes(bad)) << bad;
    }
}

TEST_F(AssetgenRunTest, MakesTheSameBytesEveryRun) {
    std::string errors;
    // Both runs write to folders of their own, so the second cannot pass by finding the first
    // one's files.
    ASSERT_EQ(runAssetgen(kFixture, root_ / "first", errors), 0) << errors;
    ASSERT_EQ(runAssetgen(kFixture, root_ / "second", errors), 0) << errors;
    const auto first = filesUnder(root_ / "first");
    const auto second = filesUnder(root_ / "second");
    for (const char* file : {"Small.plist", "Small.png", "Deep/Other.plist", "Deep/Other.png", "Images/Back.jpg",
                             "Images/Bar.png", "Audio/tap.wav", "Audio/jingle.mp3", "fonts/Words.ttf",
                             "fonts/LICENSES.txt"}) {
        EXPECT_TRUE(first.count(file)) << file;
    }
    // Ten is the length of the list above, so together the two checks allow no missing and no
    // extra file.
    EXPECT_EQ(first.size(), 10u) << "no leftovers such as the music's temporary WAV";
    // Compares names and bytes at once. As a plain truth value, a failure does not print the
    // content of the files.
    EXPECT_TRUE(first == second);
    // The texture must be named without its Deep/ folder. at() throws if the atlas is missing,
    // which also fails the test.
    const std::string atlas = first.at("Deep/Other.plist");
    EXPECT_NE(atlas.find("<string>Other.png</string>"), std::string::npos) << "texture named beside its atlas";
}

TEST_F(AssetgenRunTest, ABadManifestWritesNothingAndSaysWhy) {
    const fs::path manifest = root_ / "bad.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before assetgen opens it. The manifest has two faults, an unknown painter and a frame listed
    // twice; the message must speak of the second.
    std::ofstream(manifest) << R"({"sheets": [{"name": "a.plist", "frames": [{"name": "a.png", "size": [4, 4],
        "look": {"painter": "nosuchpainter"}}]}, {"name": "b.plist", "frames": [{"name": "a.png", "size": [4, 4],
        "look": {"painter": "tile"}}]}]})";
    std::string errors;
    EXPECT_EQ(runAssetgen(manifest.string(), root_ / "out", errors), 1);
    EXPECT_NE(errors.find("listed twice"), std::string::npos) << errors;
    // An absent folder passes as well as an empty one, and the stderr file beside it is not
    // counted.
    EXPECT_TRUE(filesUnder(root_ / "out").empty());
}

TEST_F(AssetgenRunTest, ALookItCannotDrawFailsNamingTheFrame) {
    const fs::path manifest = root_ / "look.json";
    // The painter is known, but the tool does not take "blue" as a colour. The message must give
    // both the frame and the reason; whether files were written is not checked here.
    std::ofstream(manifest) << R"({"sheets": [{"name": "a.plist", "frames": [{"name": "odd.png", "size": [8, 8],
        "look": {"painter": "tile", "kind": "solid", "color": "blue"}}]}]})";
    std::string errors;
    EXPECT_EQ(runAssetgen(manifest.string(), root_ / "out", errors), 1);
    EXPECT_NE(errors.find("odd.png"), std::string::npos) << errors;
    EXPECT_NE(errors.find("colour"), std::string::npos) << errors;
}

}  // namespace
