#pragma once

#include <string>
#include <vector>

namespace engine {

// Keeps the files of one folder of the page's in-memory file system (the
// store's database, the leaderboard) in the browser's local storage, so the
// saved game survives a reload and a closed tab. restore() puts them back
// before anything opens them; sync() copies what changed at the end of each
// animation frame, before the browser gets control back, so what the store
// flushed in a frame is kept. Where the browser keeps nothing (a private
// window, storage refused or full) the game still plays and the page says
// that progress will not be kept.
class WebStorage {
public:
    WebStorage(std::string folder, std::vector<std::string> files);

    enum class Restored { Files, Unavailable, Damaged };
    Restored restore();
    void sync();
    // A file to keep as well from now on (a damaged save moved aside).
    void keepAlso(const std::string& file);
    bool isAvailable() const;

private:
    std::string joinedNames() const;

    std::string folder_;
    std::vector<std::string> files_;
};

}  // namespace engine
