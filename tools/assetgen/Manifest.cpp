/*
 * Reads the JSON manifest into typed lists and checks them on the way. Load reads the file and
 * parse builds a fresh Manifest, whose read method walks the sections in a fixed order: creatures
 * first, because frames may borrow their size, and the check for repeated names last, because it
 * needs all the lists filled. Each reader returns false at the first problem with the reason in
 * error, and callers put their own context in front of it.
 */
#include "tools/assetgen/Manifest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

// Longest side of a sheet frame in pixels; the message in frameSize spells the number out, so
// change both together.
constexpr int kLargestFrame = 2048;
// The same limit for a picture, also repeated in the message in readPicture.
constexpr int kLargestPicture = 4096;
// Most frames that one numbered group may expand into.
constexpr int kLargestGroup = 99;

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Names become paths under the content root; nothing may climb out of it.
bool safeRelativePath(const std::string& path) {
    // The slash at the end is tested here because getline yields no empty last part: "a/b/" splits
    // into just "a" and "b". A doubled slash inside the path does give an empty part and is caught
    // in the loop.
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

// Accepts exactly two whole numbers from 1 to largest. Width and height may already be overwritten
// when it returns false, so callers must not use them then.
bool readSize(const nlohmann::json& value, int largest, int& width, int& height) {
    if (!value.is_array() || value.size() != 2) return false;
    if (!value[0].is_number_integer() || !value[1].is_number_integer()) return false;
    width = value[0].get<int>();
    height = value[1].get<int>();
    return width > 0 && height > 0 && width <= largest && height <= largest;
}

// The format must contain "%i", which readFrameGroup checks before calling. Only the first one is
// replaced: "Enemy7_Left_%i.png" with 3 splits at 12 and gives "Enemy7_Left_3.png".
std::string numbered(const std::string& format, int index) {
    const std::size_t at = format.find("%i");
    return format.substr(0, at) + std::to_string(index) + format.substr(at + 2);
}

}  // namespace

// Adds the path in front of parse's message, so a nested error reads from the outside in, such as:
// m.json: sheet "X.plist": frame "a.png": no "size".
bool Manifest::load(const std::string& path, Manifest& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open the manifest " + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!parse(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool Manifest::parse(const std::string& text, Manifest& out, std::string& error) {
    // The false turns off parse exceptions; bad text comes back as a discarded value instead.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "the manifest must be a JSON object";
        return false;
    }
    // Filled as a local and moved out only on success, so when this returns false the caller's
    // manifest is unchanged.
    Manifest manifest;
    if (!manifest.read(root, error)) return false;
    out = std::move(manifest);
    return true;
}

bool Manifest::read(const nlohmann::json& root, std::string& error) {
    // This must come before the sheets, since frameSize looks up sizes in creatures_.
    if (root.contains("creatures")) {
        if (!root["creatures"].is_object()) {
            error = "\"creatures\" must be an object";
            return false;
        }
        creatures_ = root["creatures"];
    }
    // Absent sections count as empty lists, so a manifest may leave out whatever it does not make.
    const nlohmann::json sheets = root.value("sheets", nlohmann::json::array());
    const nlohmann::json pictures = root.value("pictures", nlohmann::json::array());
    if (!sheets.is_array() || !pictures.is_array()) {
        error = "\"sheets\" and \"pictures\" must be arrays";
        return false;
    }
    for (const nlohmann::json& entry : sheets) {
        if (!readSheet(entry, error)) return false;
    }
    for (const nlohmann::json& entry : pictures) {
        if (!readPicture(entry, error)) return false;
    }
    // Sounds and music share one reader and differ only in the target list and the file ending
    // they demand.
    if (!readSounds(root.value("sounds", nlohmann::json::array()), sounds_, ".wav", error)) return false;
    if (!readSounds(root.value("music", nlohmann::json::array()), music_, ".mp3", error)) return false;
    if (!readFonts(root.value("fonts", nlohmann::json::array()), error)) return false;
    return checkUniqueNames(error);
}

bool Manifest::readSheet(const nlohmann::json& entry, std::string& error) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        error = "every sheet needs a \"name\"";
        return false;
    }
    SheetSpec sheet;
    sheet.name = entry["name"].get<std::string>();
    // The ending matters later too: checkUniqueNames cuts off six characters without looking.
    if (!endsWith(sheet.name, ".plist") || !safeRelativePath(sheet.name)) {
        error = "sheet \"" + sheet.name + "\": the name must be a relative path ending in .plist";
        return false;
    }
    const nlohmann::json frames = entry.value("frames", nlohmann::json::array());
    // An absent list and an empty one are refused alike, so a stored sheet has at least one frame.
    if (!frames.is_array() || frames.empty()) {
        error = "sheet \"" + sheet.name + "\" has no frames";
        return false;
    }
    for (const nlohmann::json& group : frames) {
        if (!readFrameGroup(group, sheet, error)) {
            error = "sheet \"" + sheet.name + "\": " + error;
            return false;
        }
    }
    // Stored only once all its groups have been read.
    sheets_.push_back(std::move(sheet));
    return true;
}

// Expands one entry of "frames" into one or more FrameSpecs at the end of the sheet. The checks
// all come before the loop, so a refused group adds no frames.
bool Manifest::readFrameGroup(const nlohmann::json& group, SheetSpec& sheet, std::string& error) {
    if (!group.is_object() || !group.contains("name") || !group["name"].is_string()) {
        error = "every frame needs a \"name\"";
        return false;
    }
    const std::string name = group["name"].get<std::string>();
    if (!endsWith(name, ".png")) {
        error = "frame \"" + name + "\" must end in .png";
        return false;
    }
    // Only the presence of a painter is checked here, not whether its name is known.
    if (!group.contains("look") || !group["look"].is_object() || !group["look"].contains("painter")) {
        error = "frame \"" + name + "\" needs a \"look\" with a \"painter\"";
        return false;
    }
    int width = 0;
    int height = 0;
    if (!frameSize(group, width, height, error)) {
        error = "frame \"" + name + "\": " + error;
        return false;
    }
    const bool isNumbered = name.find("%i") != std::string::npos;
    // A name without %i keeps 1 to 1, so the loop below runs once and gives index 1 of 1.
    int first = 1;
    int last = 1;
    if (isNumbered) {
        const nlohmann::json range = group.value("range", nlohmann::json());
        if (!range.is_array() || range.size() != 2 || !range[0].is_number_integer() ||
            !range[1].is_number_integer()) {
            error = "numbered frame \"" + name + "\" needs a \"range\" [first, last]";
            return false;
        }
        first = range[0].get<int>();
        last = range[1].get<int>();
        // The tests run left to right, so the subtraction only sees 0 <= first <= last and cannot
        // overflow. A range of 1 to 99 passes with a difference of 98; 0 to 99 would be 100 frames
        // and is refused.
        if (first < 0 || last < first || last - first >= kLargestGroup) {
            error = "frame \"" + name + "\" has a bad range";
            return false;
        }
    } else if (group.contains("range")) {
        // Without %i the frames would all get the same name, so a range here is refused rather
        // than ignored.
        error = "frame \"" + name + "\" has a range but no %i in its name";
        return false;
    }
    for (int index = first; index <= last; ++index) {
        FrameSpec frame;
        frame.name = isNumbered ? numbered(name, index) : name;
        frame.width = width;
        frame.height = height;
        // The index counts from 1 whatever the range starts at: 5 to 8 gives names 5, 6, 7, 8 but
        // indexes 1, 2, 3, 4, each with a count of 4.
        frame.index = index - first + 1;
        frame.count = last - first + 1;
        // Each frame holds its own copy of the look, as the group's JSON does not outlive parsing.
        frame.look = group["look"];
        sheet.frames.push_back(std::move(frame));
    }
    return true;
}

// A creature's frames share the creature's size, so its groups need not
// repeat it; every other frame states its own.
bool Manifest::frameSize(const nlohmann::json& group, int& width, int& height, std::string& error) const {
    // A size of the frame's own wins over the creature's. If it is malformed that is an error,
    // with no falling back to the creature.
    if (group.contains("size")) {
        if (readSize(group["size"], kLargestFrame, width, height)) return true;
        error = "\"size\" must be [width, height] in pixels, 1 to 2048";
        return false;
    }
    const nlohmann::json& look = group["look"];
    const std::string creature = look.value("creature", "");
    if (creature.empty()) {
        error = "no \"size\"";
        return false;
    }
    // This check also protects the lookup below: the method is const, and a const operator[] may
    // not be used with a key that is absent.
    if (!creatures_.contains(creature)) {
        error = "unknown creature \"" + creature + "\"";
        return false;
    }
    // A creature without a size yields null here, which readSize refuses, so absent and malformed
    // sizes share one message.
    if (!readSize(creatures_[creature].value("size", nlohmann::json()), kLargestFrame, width, height)) {
        error = "creature \"" + creature + "\" needs a \"size\" [width, height] in pixels";
        return false;
    }
    return true;
}

bool Manifest::readPicture(const nlohmann::json& entry, std::string& error) {
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
        error = "every picture needs a \"file\"";
        return false;
    }
    PictureSpec picture;
    picture.file = entry["file"].get<std::string>();
    const bool knownType = endsWith(picture.file, ".png") || endsWith(picture.file, ".jpg");
    if (!knownType || !safeRelativePath(picture.file)) {
        error = "picture \"" + picture.file + "\": must be a relative path ending in .png or .jpg";
        return false;
    }
    // Pictures have no creature to borrow from, so an absent size becomes null and fails like a
    // bad one.
    if (!readSize(entry.value("size", nlohmann::json()), kLargestPicture, picture.width, picture.height)) {
        error = "picture \"" + picture.file + "\" needs a \"size\" [width, height], 1 to 4096";
        return false;
    }
    if (!entry.contains("look") || !entry["look"].is_object() || !entry["look"].contains("painter")) {
        error = "picture \"" + picture.file + "\" needs a \"look\" with a \"painter\"";
        return false;
    }
    picture.look = entry["look"];
    pictures_.push_back(std::move(picture));
    return true;
}

// Entries read before a bad one stay in out; that does no harm because parse drops the whole
// manifest on failure.
bool Manifest::readSounds(const nlohmann::json& list, std::vector<SoundSpec>& out, const char* suffix,
                          std::string& error) {
    if (!list.is_array()) {
        error = "\"sounds\" and \"music\" must be arrays";
        return false;
    }
    for (const nlohmann::json& entry : list) {
        // Unlike a frame or picture, a sound's look needs no "painter".
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string() ||
            !entry.contains("look") || !entry["look"].is_object()) {
            error = "every sound and piece of music needs a \"file\" and a \"look\"";
            return false;
        }
        SoundSpec sound;
        sound.file = entry["file"].get<std::string>();
        if (!endsWith(sound.file, suffix) || !safeRelativePath(sound.file)) {
            error = "\"" + sound.file + "\": must be a relative path ending in " + suffix;
            return false;
        }
        sound.look = entry["look"];
        out.push_back(std::move(sound));
    }
    return true;
}

bool Manifest::readFonts(const nlohmann::json& list, std::string& error) {
    if (!list.is_array()) {
        error = "\"fonts\" must be an array";
        return false;
    }
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string() ||
            !entry.contains("source") || !entry["source"].is_string()) {
            error = "every font needs a \"file\" and a \"source\"";
            return false;
        }
        // Filled by position, so this relies on FontSpec declaring file before source.
        FontSpec font{entry["file"].get<std::string>(), entry["source"].get<std::string>()};
        // The source must stay inside its directory too, but its ending is left free.
        if (!endsWith(font.file, ".ttf") || !safeRelativePath(font.file) || !safeRelativePath(font.source)) {
            error = "font \"" + font.file + "\": file and source must be relative, the file ending in .ttf";
            return false;
        }
        fonts_.push_back(std::move(font));
    }
    // The licence file is named only when there is at least one font; otherwise the name stays
    // empty.
    if (fonts_.empty()) return true;
    fontLicenceFile_ = "fonts/LICENSES.txt";
    return true;
}

// Every name the game looks up must mean one thing: a frame in two sheets
// would depend on the order the sheets load in.
bool Manifest::checkUniqueNames(std::string& error) const {
    // Frames and files are kept apart, so a frame may have the same name as a picture file without
    // clashing.
    std::set<std::string> frames;
    std::set<std::string> files;
    for (const SheetSpec& sheet : sheets_) {
        // Six is the length of ".plist": "X.plist" becomes "X.png", the texture name that is
        // reserved along with the sheet.
        const std::string texture = sheet.name.substr(0, sheet.name.size() - 6) + ".png";
        // The second member of insert's result is false when the name was already in the set.
        if (!files.insert(sheet.name).second || !files.insert(texture).second) {
            error = "the file \"" + sheet.name + "\" or its texture is made twice";
            return false;
        }
        for (const FrameSpec& frame : sheet.frames) {
            if (frames.insert(frame.name).second) continue;
            error = "frame \"" + frame.name + "\" is listed twice";
            return false;
        }
    }
    std::vector<std::string> others;
    for (const PictureSpec& picture : pictures_) others.push_back(picture.file);
    for (const SoundSpec& sound : sounds_) others.push_back(sound.file);
    for (const SoundSpec& piece : music_) others.push_back(piece.file);
    for (const FontSpec& font : fonts_) others.push_back(font.file);
    // These go into the set that already holds the sheets and their textures, so a picture "X.png"
    // clashes with a sheet "X.plist". Names are compared letter for letter.
    for (const std::string& file : others) {
        if (files.insert(file).second) continue;
        error = "the file \"" + file + "\" is made twice";
        return false;
    }
    return true;
}

}  // namespace assetgen
