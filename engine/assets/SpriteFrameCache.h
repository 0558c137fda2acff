#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Every sprite-sheet frame loaded so far, by frame name. Sheets are atlases
// under the content root; a frame's texture file is kept relative to the
// content root, next to its atlas.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads every frame of an atlas, or none of them: a bad atlas logs one
    // error naming the file and returns false.
    bool addSpriteFramesWithFile(const std::string& plistName);
    // Null for a name no loaded sheet has; the game asks for names that may
    // be absent, so nothing is logged.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrames();
    // The texture file of a loaded sheet; empty for a sheet not loaded.
    std::string getTextureFileOf(const std::string& plistName) const;
    // Where each loaded frame of the texture lies in it, in texture pixels:
    // a rotated frame's area has its width and height swapped.
    std::vector<Rect> getFrameAreasIn(const std::string& textureFile) const;

private:
    SpriteFrameCache() = default;

    bool loadAtlas(const std::string& plistName, std::map<std::string, RefPtr<SpriteFrame>>& frames,
                   std::string& textureFile, std::string& error) const;

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::string> sheetTextures_;
};

}  // namespace engine
