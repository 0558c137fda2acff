#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace assetgen {

// clang-tidy reports that the implicit members of the structs holding a
// nlohmann::json may throw; the report comes from inside the json type,
// whose moves are noexcept, not from anything these structs do.
// NOLINTBEGIN(bugprone-exception-escape)
// One frame of a sprite sheet, with the numbered names of a group already
// expanded: "Enemy7_Left_%i.png" over 1..12 becomes twelve frames whose
// index runs 1..12 and whose count is 12, so a painter can animate.
struct FrameSpec {
    std::string name;
    int width = 0;
    int height = 0;
    int index = 1;
    int count = 1;
    nlohmann::json look;
};

struct SheetSpec {
    std::string name;  // the atlas file as the game loads it, "X.plist"
    std::vector<FrameSpec> frames;
};

struct PictureSpec {
    std::string file;  // relative to the content root; ".png" or ".jpg"
    int width = 0;
    int height = 0;
    nlohmann::json look;
};

struct SoundSpec {
    std::string file;
    nlohmann::json look;
};

// NOLINTEND(bugprone-exception-escape)

struct FontSpec {
    std::string file;
    std::string source;  // file name inside the font directory
};

// The list of everything assetgen makes. Loading checks the whole manifest
// before anything is drawn, so a bad manifest writes nothing.
class Manifest {
public:
    static bool load(const std::string& path, Manifest& out, std::string& error);
    static bool parse(const std::string& text, Manifest& out, std::string& error);

    const std::vector<SheetSpec>& sheets() const { return sheets_; }
    const std::vector<PictureSpec>& pictures() const { return pictures_; }
    const std::vector<SoundSpec>& sounds() const { return sounds_; }
    const std::vector<SoundSpec>& music() const { return music_; }
    const std::vector<FontSpec>& fonts() const { return fonts_; }
    const nlohmann::json& creatures() const { return creatures_; }
    const std::string& fontLicenceFile() const { return fontLicenceFile_; }

private:
    bool read(const nlohmann::json& root, std::string& error);
    bool readSheet(const nlohmann::json& entry, std::string& error);
    bool readFrameGroup(const nlohmann::json& group, SheetSpec& sheet, std::string& error);
    bool frameSize(const nlohmann::json& group, int& width, int& height, std::string& error) const;
    bool readPicture(const nlohmann::json& entry, std::string& error);
    bool readSounds(const nlohmann::json& list, std::vector<SoundSpec>& out, const char* suffix,
                    std::string& error);
    bool readFonts(const nlohmann::json& list, std::string& error);
    bool checkUniqueNames(std::string& error) const;

    std::vector<SheetSpec> sheets_;
    std::vector<PictureSpec> pictures_;
    std::vector<SoundSpec> sounds_;
    std::vector<SoundSpec> music_;
    std::vector<FontSpec> fonts_;
    nlohmann::json creatures_ = nlohmann::json::object();
    std::string fontLicenceFile_;
};

}  // namespace assetgen
