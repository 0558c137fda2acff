#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace desktop {

struct LeaderboardEntry {
    int level = 0;
    std::string date;  // YYYY-MM-DD, when the level was first submitted

    bool operator==(const LeaderboardEntry& other) const { return level == other.level && date == other.date; }
};

// The desktop build's own leaderboard: the best levels reached, highest
// first, in a small text file of its own. A missing file is an empty board;
// a damaged one is moved aside (FILE.damaged, or FILE.damaged-2 and so on
// when that name is taken) with a log line and the board starts empty, so a
// bad file never stops the game or hides the next score.
// Without a file name nothing is read or kept.
class Leaderboard {
public:
    static constexpr std::size_t kMaxEntries = 10;

    // leaderboard.txt in the folder of the store's file; empty when the store
    // has no file either.
    static std::string fileBeside(const std::string& storePath);
    // A level as the game submits it: decimal digits only, nothing else.
    static bool parseLevel(const std::string& text, int& level);

    explicit Leaderboard(std::string file) : file_(std::move(file)) {}

    void load();
    // Puts the level on the board unless it is there already; only the best
    // kMaxEntries stay. True when the level is on the board afterwards.
    bool submit(int level, const std::string& date);
    // Written whole to a temporary file that then takes the old one's place.
    bool save() const;

    const std::vector<LeaderboardEntry>& getEntries() const { return entries_; }
    const std::string& getFile() const { return file_; }

private:
    bool parse(const std::string& contents);
    void setAsideDamaged(const std::string& why);
    void sortAndTrim();

    std::string file_;
    std::vector<LeaderboardEntry> entries_;
};

}  // namespace desktop
