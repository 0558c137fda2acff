/*
 * Turns atlases into shared frames and keeps two maps: frames by frame name, and texture files by
 * atlas name. Loading reads the atlas text, parses it as a property list, then as an atlas, and
 * checks the texture before it builds a frame. The results gather in local variables and reach the
 * shared maps after the whole load has succeeded. Lookups read those maps and load nothing.
 */
#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/AtlasReader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The texture name in an atlas is relative to the atlas's own folder.
std::string besideAtlas(const std::string& plistName, const std::string& textureFileName) {
    // "ui/menu.plist" with "menu.png" gives "ui/menu.png"; the + 1 keeps the slash.
    const std::size_t slash = plistName.rfind('/');
    if (slash == std::string::npos) return textureFileName;
    return plistName.substr(0, slash + 1) + textureFileName;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    std::map<std::string, RefPtr<SpriteFrame>> loaded;
    std::string textureFile;
    std::string error;
    if (!loadAtlas(plistName, loaded, textureFile, error)) {
        Log::error("sprite sheet " + plistName + ": " + error);
        return false;
    }
    // A frame name already in the cache is replaced, so the sheet loaded last wins.
    for (auto& [name, frame] : loaded) frames_[name] = std::move(frame);
    sheetTextures_[plistName] = textureFile;
    return true;
}

bool SpriteFrameCache::loadAtlas(const std::string& plistName, std::map<std::string, RefPtr<SpriteFrame>>& frames,
                                 std::string& textureFile, std::string& error) const {
    const FileUtils& files = FileUtils::getInstance();
    std::string contents;
    if (!files.getContents(plistName, contents, error)) return false;
    ValueMap root;
    if (!PropertyList::readString(contents, root, error)) return false;
    Atlas atlas;
    if (!AtlasReader::parse(root, atlas, error)) return false;
    textureFile = besideAtlas(plistName, atlas.textureFileName);
    // The joined path is checked, not the atlas's name alone, and before the existence test, so a
    // refused name is not looked up.
    if (!FileUtils::isSafeRelativeName(textureFile)) {
        error = "refused texture name \"" + atlas.textureFileName + "\"";
        return false;
    }
    if (!files.isFileExist(textureFile)) {
        error = "texture \"" + atlas.textureFileName + "\" is missing";
        return false;
    }
    for (const AtlasFrame& frame : atlas.frames) {
        frames[frame.name] =
            SpriteFrame::create(textureFile, frame.rect, frame.rotated, frame.offset, frame.sourceSize);
    }
    return true;
}

// The pointer is borrowed: a caller that keeps it past removeSpriteFrames(), or past a load that
// replaces the name, needs its own reference.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    sheetTextures_.clear();
}

std::string SpriteFrameCache::getTextureFileOf(const std::string& plistName) const {
    const auto found = sheetTextures_.find(plistName);
    return found == sheetTextures_.end() ? std::string() : found->second;
}

std::vector<Rect> SpriteFrameCache::getFrameAreasIn(const std::string& textureFile) const {
    std::vector<Rect> areas;
    for (const auto& entry : frames_) {
        const SpriteFrame& frame = *entry.second;
        // The name must match the joined path stored in the frame, as getTextureFileOf() gives it,
        // not the bare name in the atlas.
        if (frame.getTextureFile() != textureFile) continue;
        const Rect& rect = frame.getRect();
        // A 30 x 50 frame stored rotated covers 50 x 30 in the texture, from the same origin.
        const Size size = frame.isRotated() ? Size(rect.size.height, rect.size.width) : rect.size;
        areas.emplace_back(rect.origin, size);
    }
    return areas;
}

}  // namespace engine
