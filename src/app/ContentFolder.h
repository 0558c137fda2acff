#pragma once

#include <string>

// Where the game's content lies when no --assets names it. A build tree keeps
// it in "content" beside the executable; an installed game keeps it in the
// prefix's data folder, reached from the executable's folder by a path fixed
// at build time (bin/ to share/blastmaze/ by default). Either way the game
// runs from wherever it was put, whatever the working folder.
class ContentFolder {
public:
    // The build tree's folder when it exists, else the installed one when
    // that exists, else the build tree's again, so that the error the player
    // sees names the first place looked in. An empty executable folder (its
    // path could not be read) leaves "content" in the working folder.
    static std::string find(const std::string& executableFolder);

    // The installed content relative to the installed executable's folder.
    static std::string installedRelativeToExecutable();
};
