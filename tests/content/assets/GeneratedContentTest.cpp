// The content the build generated, checked the way the game will use it:
// atlases loaded through the engine and frames looked up by the names the
// game asks for, pictures decoded, audio headers read, fonts opened.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageInfo.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/AutoreleasePool.h"
#include "tools/assetgen/Manifest.h"

namespace {

// The build supplies this folder as a macro. Paths are formed by joining it, a "/" and a relative
// name, so it is used as a prefix throughout the tests below.
const std::string kContent = BLASTMAZE_CONTENT_DIR;

// One pattern for numbered names. The range includes both ends, and a format without "%i" is a
// single literal name whose range is ignored.
struct NameGroup {
    std::string format;  // "%i" stands for the number
    int first;
    int last;
};

// Turns the groups into full names in order. For example, "bomb_%i.png" with 1 to 3 gives
// bomb_1.png, bomb_2.png and bomb_3.png.
std::vector<std::string> expand(const std::vector<NameGroup>& groups) {
    std::vector<std::string> names;
    for (const NameGroup& group : groups) {
        const std::size_t at = group.format.find("%i");
        // A name without the marker is added once, so the 0, 0 that such groups carry never
        // produces a numbered name.
        if (at == std::string::npos) {
            names.push_back(group.format);
            continue;
        }
        for (int i = group.first; i <= group.last; ++i) {
            // The + 2 skips the two characters of "%i". Only the first marker in a format is
            // replaced.
            names.push_back(group.format.substr(0, at) + std::to_string(i) + group.format.substr(at + 2));
        }
    }
    return names;
}

// The sheets of the two loading steps, in their order.
std::vector<std::string> loadedSheets() {
    // Kept apart from the manifest, so a sheet that drops out of the manifest and is no longer
    // generated still makes the tests using this list fail. It comes to 40 sheets: 4 here, 20 for
    // enemies, 10 for bosses and their bullets, and 6 at the end.
    std::vector<std::string> sheets = {"BomberPlayer.plist", "Bomb.plist", "DoorAndRip.plist", "Explossion.plist"};
    for (int n = 1; n <= 20; ++n) sheets.push_back("Enemy" + std::to_string(n) + ".plist");
    for (int n = 1; n <= 5; ++n) {
        sheets.push_back("EnemyBoss" + std::to_string(n) + ".plist");
        sheets.push_back("EnemyBoss" + std::to_string(n) + "_Bullet.plist");
    }
    for (const char* name : {"EnemyDying.plist", "GameUI.plist", "Layout_BgTile.plist", "Layout_Tile.plist",
                             "PlayerPowerUp.plist", "GameStore.plist"}) {
        sheets.push_back(name);
    }
    return sheets;
}

// Every frame name the game looks up, written out here independently of
// the manifest so a frame dropped from it is caught.
std::vector<std::string> gameFrameNames() {
    // These strings are lookup keys compared character by character, so spellings such as
    // "Explossion" have to stay as they are.
    std::vector<NameGroup> groups = {
        {"Player_Left_%i.png", 1, 12}, {"Player_Up_%i.png", 1, 12}, {"Player_Down_%i.png", 1, 10},
        {"enemy_dying_%i.png", 1, 15}, {"bomb_%i.png", 1, 3}, {"floor_%i.png", 1, 10}, {"tile_%i.png", 1, 5},
        {"breaking_%i.png", 1, 5}, {"addition_tile_%i.png", 1, 6}, {"title_exp_%i.png", 1, 5},
        {"LevelUnlocked_%i.png", 1, 5}, {"LevelSelect_%i.png", 1, 5}, {"currentLevelIndicator%i.png", 1, 6}};
    for (const char* piece : {"ex_center", "ex_end_left", "ex_end_right", "ex_end_up", "ex_end_down", "ex_end_hor",
                              "ex_end_ver"}) {
        groups.push_back({std::string(piece) + "_%i.png", 1, 4});
    }
    for (int n = 1; n <= 20; ++n) {
        const std::string name = "Enemy" + std::to_string(n);
        groups.push_back({name + "_Left_%i.png", 1, 12});
        groups.push_back({name + "_Up_%i.png", 1, 12});
        // Enemy11 has a shorter downward walk than the other enemies: frames 1 to 8 instead of 1
        // to 12.
        groups.push_back({name + "_Down_%i.png", 1, n == 11 ? 8 : 12});
    }
    // Number of burst frames for each boss's bullet, indexed by n - 1: boss 3 has 13, so its last
    // burst frame is EnemyBoss3_Bullet_Explossion_13.png. A sixth boss would need a sixth entry
    // here.
    const int bulletBursts[] = {9, 11, 13, 11, 15};
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "EnemyBoss" + std::to_string(n);
        for (const char* view : {"_Left_%i.png", "_Up_%i.png", "_Down_%i.png", "_Attack_%i.png"}) {
            groups.push_back({name + view, 1, 12});
        }
        groups.push_back({name + "_Bullet.png", 0, 0});
        groups.push_back({name + "_Bullet_Explossion_%i.png", 1, bulletBursts[n - 1]});
    }
    // Names without a number. The space in "btn_cancel .png" is part of the key; removing it would
    // look for a different frame.
    for (const char* single :
         {"empty.png", "door_off.png", "door_on.png", "player_rip.png", "shield_active.png", "power_up_armor.png",
          "power_up_bomb.png", "power_up_control.png", "power_up_kick.png", "power_up_life.png", "power_up_power.png",
          "power_up_speed.png", "power_up_time.png", "power_up_key.png", "power_up_gold.png", "pu_key_label.png",
          "pu_control_label.png", "pu_kick_label.png", "pu_armor_label.png", "game_label_bg.png", "bomb_button.png",
          "bomb_control.png", "PauseButton.png", "joystick.png", "joystickBg.png", "FourButtonBg.png",
          "button_right.png", "button_up.png", "button_left.png", "button_down.png", "button_right_on.png",
          "button_up_on.png", "button_left_on.png", "button_down_on.png", "button_play.png", "btn_exit_game.png",
          "btn_setting.png", "btn_rateGame.png", "btn_leaderBoard.png", "btn_back.png", "btn_store.png",
          "button_playnow.png", "LevelLock.png", "item_on.png", "item_off.png", "menu_table.png", "replay.png",
          "resume_play.png", "pause_sound.png", "pause_sound_off.png", "pause_music.png", "pause_music_off.png",
          "dpadControl.png", "joystickControl.png", "selectedBox.png", "selectIndicator.png",
          "btn_livesRewarded.png", "btn_timeRewarded.png", "btn_no.png", "btn_yes.png", "btn_cancel .png",
          "btn_bg.png", "GoldLabelFrame.png", "btn_getMoreGold.png", "StoreContainerBg.png", "MeassageBg.png",
          "btn_buy.png", "puBg.png", "puSelected.png", "PuPriceBg.png", "PowerUpSummaryBg.png",
          "NotificationBg.png", "btn_viewAd.png"}) {
        groups.push_back({single, 0, 0});
    }
    return expand(groups);
}

// Reads in binary mode so no line-ending translation changes the bytes or the length, both of
// which the audio parsers depend on. A file that cannot be opened comes back as an empty string,
// which the callers then reject by their own checks.
std::string readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Reads a little-endian number whatever the byte order of the host. The caller must make sure that
// at + 3 is inside the string.
std::uint32_t le32(const std::string& bytes, std::size_t at) {
    // Each char goes through uint8_t first: where char is signed, a byte of 0x80 or more would
    // otherwise sign-extend and set all the higher bits. The bytes 44 AC 00 00 give 0xAC44, which
    // is 44100.
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 | std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
}

std::uint16_t le16(const std::string& bytes, std::size_t at) {
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

// What readWave takes from a file. Samples stay in file order, so with more than one channel they
// would be interleaved.
struct WaveInfo {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Accepts only the plain 44-byte header layout, with "fmt " at byte 12 and "data" at byte 36; a
// file with another chunk between them is refused. On failure it returns false with the reason in
// why, and out may already be partly filled.
bool readWave(const std::string& path, WaveInfo& out, std::string& why) {
    const std::string bytes = readAll(path);
    // The length test comes first because the fixed-offset reads below reach up to byte 43.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        why = "no RIFF/WAVE header";
        return false;
    }
    // The RIFF size leaves out its own tag and size field, hence the + 8. One second of 16-bit
    // mono at 44100 Hz has 88200 data bytes, a RIFF size of 88236 and a file of 88244 bytes.
    if (le32(bytes, 4) + 8 != bytes.size()) {
        why = "RIFF size does not match the file";
        return false;
    }
    // Format tag 1 in the fmt chunk means uncompressed PCM.
    if (bytes.compare(12, 4, "fmt ") != 0 || le16(bytes, 20) != 1) {
        why = "not PCM";
        return false;
    }
    out.channels = le16(bytes, 22);
    out.rate = int(le32(bytes, 24));
    out.bits = le16(bytes, 34);
    // The data must run exactly to the end of the file, so both truncated files and trailing
    // chunks are refused.
    if (bytes.compare(36, 4, "data") != 0 || le32(bytes, 40) + 44 != bytes.size()) {
        why = "bad data chunk";
        return false;
    }
    // Decodes pairs of bytes as 16-bit samples without looking at out.bits, so the samples mean
    // something only once the caller has confirmed a depth of 16.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) out.samples.push_back(std::int16_t(le16(bytes, at)));
    return true;
}

// Walks the MPEG-1 Layer III frames of a file and adds up their length.
bool mp3Seconds(const std::string& path, double& seconds, std::string& why) {
    // Kilobits per second for the 4-bit index in the frame header. Index 0 means a free-format
    // stream and 15 is invalid; both are 0 here, which ends the walk because no frame length can
    // be computed from them.
    static const int kBitrates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[] = {44100, 48000, 32000, 0};
    const std::string bytes = readAll(path);
    std::size_t at = 0;
    // Skips a leading ID3v2 tag: a 10-byte header followed by a body whose length is stored with 7
    // bits per byte. Length bytes 00 00 02 01 mean 2 * 128 + 1 = 257, so the first frame is
    // expected at 267.
    if (bytes.compare(0, 3, "ID3") == 0 && bytes.size() > 10) {
        at = 10 + ((std::size_t(bytes[6] & 0x7f) << 21) | (std::size_t(bytes[7] & 0x7f) << 14) |
                   (std::size_t(bytes[8] & 0x7f) << 7) | std::size_t(bytes[9] & 0x7f));
    }
    int frames = 0;
    int rate = 0;
    while (at + 4 <= bytes.size()) {
        const auto b1 = std::uint8_t(bytes[at + 1]);
        const auto b2 = std::uint8_t(bytes[at + 2]);
        // Checks the sync bits together with the MPEG-1 and Layer III fields. The mask 0xfe drops
        // the lowest bit, which only tells whether a checksum is present, so both 0xfa and 0xfb
        // pass.
        if (std::uint8_t(bytes[at]) != 0xff || (b1 & 0xfe) != 0xfa) break;
        const int bitrate = kBitrates[b2 >> 4];
        rate = kRates[(b2 >> 2) & 3];
        if (bitrate == 0 || rate == 0) break;
        // Frame length in bytes, rounded down, plus one if the padding bit is set. At 128 kbit/s
        // and 44100 Hz that is 417 bytes, or 418 with padding. Each header is found only through
        // the length of the frame before it, so an error here breaks the whole walk.
        at += std::size_t(144 * bitrate * 1000 / rate + ((b2 >> 1) & 1));
        ++frames;
    }
    // Up to 128 bytes may remain after the last frame, the size of an ID3v1 tag. A longer
    // remainder means the walk stopped on something that is not a frame.
    if (frames == 0 || at + 128 < bytes.size()) {
        why = "not a stream of MPEG-1 Layer III frames";
        return false;
    }
    // An MPEG-1 Layer III frame holds 1152 samples per channel, so 1000 frames at 44100 Hz last
    // about 26.1 seconds.
    seconds = frames * 1152.0 / rate;
    return true;
}

// Loads the manifest and sets the content root once for the suite. The sprite frame cache is a
// process-wide singleton, so it is emptied after each test to keep one test's frames from
// answering another's lookups.
class GeneratedContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(assetgen::Manifest::load(BLASTMAZE_ASSET_MANIFEST, manifest(), error)) << error;
        // The cache is given bare sheet names and needs this root to find them, whereas the direct
        // file readers in the tests get full paths built from kContent.
        engine::FileUtils::getInstance().setContentRoot(kContent);
    }

    // Loaded frames are handed out autoreleased, as in a running game whose
    // frame loop drains the pool.
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::AutoreleasePool::instance().drain();
    }

    // A function-local static, built on first use and shared by the suite. The reference is
    // mutable because SetUpTestSuite loads into it.
    static assetgen::Manifest& manifest() {
        static assetgen::Manifest loaded;
        return loaded;
    }
};

// Compares what the engine loads with what the manifest ordered, going through the manifest's own
// sheets rather than loadedSheets.
TEST_F(GeneratedContentTest, EveryLoadedSheetHoldsItsFramesAtTheirSizes) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeSpriteFrames();
    for (const assetgen::SheetSpec& sheet : manifest().sheets()) {
        ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet.name)) << sheet.name;
        engine::ValueMap atlas;
        std::string error;
        ASSERT_TRUE(engine::PropertyList::readFile(kContent + "/" + sheet.name, atlas, error)) << error;
        engine::Size texture;
        // Drops the 6 characters of ".plist" to find the picture beside the sheet: Bomb.plist
        // becomes Bomb.png. Sheet names in the manifest therefore have to end in that extension.
        const std::string textureName = sheet.name.substr(0, sheet.name.size() - 6) + ".png";
        ASSERT_TRUE(engine::ImageInfo::readSize(kContent + "/" + textureName, texture, error)) << error;
        for (const assetgen::FrameSpec& frame : sheet.frames) {
            const engine::SpriteFrame* found = cache.getSpriteFrameByName(frame.name);
            // Fatal, because the pointer is dereferenced right below.
            ASSERT_NE(found, nullptr) << frame.name << " in " << sheet.name;
            EXPECT_EQ(found->getOriginalSize().width, frame.width) << frame.name;
            EXPECT_EQ(found->getOriginalSize().height, frame.height) << frame.name;
            const engine::Rect& rect = found->getRect();
            EXPECT_GE(rect.origin.x, 0.0f) << frame.name;
            EXPECT_GE(rect.origin.y, 0.0f) << frame.name;
            // A frame may touch the edge of the texture but not cross it: x 100 with width 28 fits
            // a texture 128 wide, while width 29 does not.
            EXPECT_LE(rect.origin.x + rect.size.width, texture.width) << frame.name;
            EXPECT_LE(rect.origin.y + rect.size.height, texture.height) << frame.name;
        }
    }
}

// Counts, for each frame name, how many of the loaded sheets contain it, reading the property
// lists directly instead of through the cache.
TEST_F(GeneratedContentTest, EveryFrameTheGameNamesIsInExactlyOneLoadedSheet) {
    std::map<std::string, int> sheetsHolding;
    for (const std::string& sheet : loadedSheets()) {
        engine::ValueMap atlas;
        std::string error;
        ASSERT_TRUE(engine::PropertyList::readFile(kContent + "/" + sheet, atlas, error)) << sheet << ": " << error;
        ASSERT_TRUE(atlas.count("frames")) << sheet;
        for (const auto& frame : atlas.at("frames").asValueMap()) ++sheetsHolding[frame.first];
    }
    // Indexing the map gives 0 for a name found in no sheet, so a missing frame fails just as one
    // held by two sheets does. Frames that the game never names are not looked at.
    for (const std::string& name : gameFrameNames()) EXPECT_EQ(sheetsHolding[name], 1) << name;
}

TEST_F(GeneratedContentTest, FramesFitHowTheGameScalesThem) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeSpriteFrames();
    for (const std::string& sheet : loadedSheets()) ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet)) << sheet;
    // Lets the checks below name frames directly; an unknown name yields a default Size instead of
    // a null dereference.
    auto size = [&cache](const std::string& name) {
        const engine::SpriteFrame* frame = cache.getSpriteFrameByName(name);
        return frame == nullptr ? engine::Size() : frame->getOriginalSize();
    };
    // The break animation plays on the tile at the tile's own scale, the
    // grave replaces the player's picture, a locked level shows at the
    // unlocked tile's scale, the walk frames share the first frame's scale.
    const std::vector<std::pair<std::string, std::string>> sameSize = {
        {"title_exp_1.png", "breaking_1.png"}, {"player_rip.png", "Player_Down_1.png"},
        {"LevelLock.png", "LevelUnlocked_1.png"}, {"Enemy11_Down_8.png", "Enemy11_Left_12.png"},
        {"EnemyBoss5_Attack_12.png", "EnemyBoss5_Down_1.png"}, {"empty.png", "floor_1.png"},
        {"EnemyBoss3_Bullet_Explossion_13.png", "EnemyBoss3_Bullet.png"}};
    // Several pairs use the last frame of a sequence, such as Enemy11_Down_8 or
    // EnemyBoss3_Bullet_Explossion_13, so these entries have to follow the frame counts in
    // gameFrameNames.
    for (const auto& pair : sameSize) {
        EXPECT_EQ(size(pair.first).width, size(pair.second).width) << pair.first << " vs " << pair.second;
        EXPECT_EQ(size(pair.first).height, size(pair.second).height) << pair.first << " vs " << pair.second;
    }
    EXPECT_GT(size("tile_1.png").height, size("tile_1.png").width) << "solid tiles show their top face";
    EXPECT_EQ(size("floor_1.png").width, size("floor_1.png").height);
    // Only the width is compared, for all four frames of the horizontal piece against the first
    // centre frame.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(size("ex_end_hor_" + std::to_string(i) + ".png").width, size("ex_center_1.png").width);
    }
}

TEST_F(GeneratedContentTest, PicturesDecodeAtTheirSizes) {
    // No subsystem is requested: decoding into surfaces in memory needs neither a window nor a
    // video driver.
    ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
    ASSERT_NE(IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), 0) << IMG_GetError();
    // Collects the files the manifest lists, so the fixed names further down can be checked
    // against it.
    std::set<std::string> made;
    for (const assetgen::PictureSpec& picture : manifest().pictures()) {
        made.insert(picture.file);
        SDL_Surface* surface = IMG_Load((kContent + "/" + picture.file).c_str());
        ASSERT_NE(surface, nullptr) << picture.file << ": " << IMG_GetError();
        EXPECT_EQ(surface->w, picture.width) << picture.file;
        EXPECT_EQ(surface->h, picture.height) << picture.file;
        // IMG_Load hands over ownership, so each surface is freed before the next is loaded.
        SDL_FreeSurface(surface);
    }
    // The loop above only sees what the manifest lists and would not notice an entry that was
    // removed. These names are spelled out to catch that.
    for (const std::string name : {"Images/LoadingImage.jpg", "Images/MenuBg.jpg", "Images/PopupGameBg.jpg",
                                    "Images/healthBarBg.png", "Images/healthBar.png", "Images/preloader_bg.png",
                                    "Images/preloader.png", "Images/pauseBg.png", "Images/gameOverBg.png",
                                    "Images/exitBg.png", "Images/settingBg.png", "Images/NoticeBg.png"}) {
        EXPECT_TRUE(made.count(name)) << name;
    }
    for (int area = 1; area <= 5; ++area) {
        EXPECT_TRUE(made.count("Images/BgArea" + std::to_string(area) + ".jpg")) << area;
        EXPECT_TRUE(made.count("Area/Area_" + std::to_string(area) + ".png")) << area;
    }
    // These two are drawn unscaled over the whole screen.
    for (const std::string name : {"Images/PopupGameBg.jpg", "Images/BgArea1.jpg"}) {
        engine::Size picture;
        std::string error;
        ASSERT_TRUE(engine::ImageInfo::readSize(kContent + "/" + name, picture, error)) << error;
        EXPECT_EQ(picture.width, 800.0f) << name;
        EXPECT_EQ(picture.height, 480.0f) << name;
    }
    IMG_Quit();
    SDL_Quit();
}

TEST_F(GeneratedContentTest, SoundEffectsAreShortPcmWaves) {
    const std::vector<std::string> effects = {"Audio/put_boom.wav", "Audio/bomb_explode.wav", "Audio/eat_item.wav",
                                              "Audio/move.wav", "Audio/click.wav"};
    for (const std::string& name : effects) {
        WaveInfo wave;
        std::string why;
        ASSERT_TRUE(readWave(kContent + "/" + name, wave, why)) << name << ": " << why;
        EXPECT_EQ(wave.channels, 1) << name;
        EXPECT_EQ(wave.rate, 44100) << name;
        EXPECT_EQ(wave.bits, 16) << name;
        // The sample count equals the frame count only for mono, which is expected above. At 44100
        // Hz the limits correspond to more than 882 and fewer than 88200 samples.
        const double seconds = double(wave.samples.size()) / wave.rate;
        EXPECT_GT(seconds, 0.02) << name;
        EXPECT_LT(seconds, 2.0) << name;
        int loudest = 0;
        // Widened to int before taking the absolute value, because 32768, the magnitude of the
        // lowest 16-bit sample, does not fit in int16_t.
        for (std::int16_t sample : wave.samples) loudest = std::max(loudest, std::abs(int(sample)));
        EXPECT_GT(loudest, 8000) << name << " is nearly silent";
    }
    // The footsteps loop: both ends silent, so the seam cannot click.
    WaveInfo steps;
    std::string why;
    ASSERT_TRUE(readWave(kContent + "/Audio/move.wav", steps, why)) << why;
    EXPECT_LT(std::abs(int(steps.samples.front())), 50);
    EXPECT_LT(std::abs(int(steps.samples.back())), 50);
}

TEST_F(GeneratedContentTest, MusicIsMp3OfTheRightLengths) {
    // Accepted length of each piece in seconds, both ends included: 20 to 60 for the menu and main
    // music, 2 to 8 for the two level endings.
    const struct {
        const char* name;
        double shortest;
        double longest;
    } pieces[] = {{"Audio/bg_music_menu_table.mp3", 20.0, 60.0},
                  {"Audio/bg_music_main.mp3", 20.0, 60.0},
                  {"Audio/bg_music_level_fail.mp3", 2.0, 8.0},
                  {"Audio/bg_music_level_complete.mp3", 2.0, 8.0}};
    for (const auto& piece : pieces) {
        double seconds = 0.0;
        std::string why;
        ASSERT_TRUE(mp3Seconds(kContent + "/" + piece.name, seconds, why)) << piece.name << ": " << why;
        EXPECT_GE(seconds, piece.shortest) << piece.name;
        EXPECT_LE(seconds, piece.longest) << piece.name;
    }
}

TEST_F(GeneratedContentTest, FontsOpenUnderTheGamesNamesWithTheirLicence) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const std::string name : {"fonts/HoboStd.ttf", "fonts/BradBunR.ttf"}) {
        TTF_Font* font = TTF_OpenFont((kContent + "/" + name).c_str(), 24);
        ASSERT_NE(font, nullptr) << name << ": " << TTF_GetError();
        int width = 0;
        int height = 0;
        // Measuring a real sentence shows that the font has usable glyphs; a file that opens but
        // gives almost no width fails the check below.
        EXPECT_EQ(TTF_SizeUTF8(font, "Do you really want to exit ?", &width, &height), 0);
        EXPECT_GT(width, 100) << name;
        // Each font is closed before TTF_Quit shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
    const std::string licences = readAll(kContent + "/fonts/LICENSES.txt");
    // The holders must appear in the licence file exactly as written. If the file is missing,
    // readAll returns an empty string and each search fails.
    for (const char* holder : {"Craig Rozynski", "SIL International", "Bitstream"}) {
        EXPECT_NE(licences.find(holder), std::string::npos) << holder;
    }
}

}  // namespace
