#pragma once

#include <string>

#include "tools/levelgen/Campaign.h"

namespace levelgen {

// Writes a campaign's level files and layout files under a content root, and
// removes level and layout files left there by an earlier, larger campaign.
class LevelFilesWriter {
public:
    static bool write(const Campaign& campaign, const std::string& root, std::string& error);

private:
    static bool writeFile(const std::string& path, const std::string& text, std::string& error);
    static bool removeOthers(const std::string& folder, const std::string& prefix, int keep, std::string& error);
};

}  // namespace levelgen
