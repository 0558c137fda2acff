/*
 * Keeps a ranking of levels in a small text file: a header line, then one line per entry with the
 * level, a space and the date. The calls go load(), submit(), save(), since saving replaces the
 * file with what is in memory. A file that cannot be read or parsed is renamed aside where
 * possible and the board starts empty. Both parsing and submitting end in the same sorting step,
 * which keeps the highest level first and one entry per level.
 */
#include "platform/desktop/Leaderboard.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace desktop {

namespace {

constexpr const char* kFileName = "leaderboard.txt";
// Compared exactly when reading, so changing this text makes existing files count as damaged.
constexpr const char* kHeader = "blastmaze leaderboard 1";
constexpr const char* kDamagedSuffix = ".damaged";
constexpr const char* kTemporarySuffix = ".tmp";
// Ten short lines and a header fit many times over; anything larger is not ours.
constexpr std::size_t kMaxFileBytes = 4096;
// Nine digits reach at most 999999999, which fits a 32-bit int, so std::stoi cannot throw for
// range.
constexpr std::size_t kMaxLevelDigits = 9;

// True for an empty string, so callers check the length themselves. Taking unsigned char matters:
// std::isdigit is undefined for negative values.
bool allDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Checks the shape, not the calendar: a month of 13 passes. The length test comes first and makes
// the fixed positions valid.
bool isDate(const std::string& text) {
    constexpr std::size_t kLength = 10;
    if (text.size() != kLength || text[4] != '-' || text[7] != '-') return false;
    return allDigits(text.substr(0, 4)) && allDigits(text.substr(5, 2)) && allDigits(text.substr(8, 2));
}

}  // namespace

// An empty result is understood later: load() gives an empty board and save() refuses.
std::string Leaderboard::fileBeside(const std::string& storePath) {
    if (storePath.empty()) return "";
    return (std::filesystem::path(storePath).parent_path() / kFileName).string();
}

// Signs and spaces are refused, leading zeros are not: "007" gives 7. On failure `level` is left
// untouched.
bool Leaderboard::parseLevel(const std::string& text, int& level) {
    if (text.empty() || text.size() > kMaxLevelDigits || !allDigits(text)) return false;
    level = std::stoi(text);
    return true;
}

void Leaderboard::load() {
    entries_.clear();
    std::error_code error;
    // No file yet is the normal first run, not damage.
    if (file_.empty() || !std::filesystem::exists(file_, error)) return;
    if (!std::filesystem::is_regular_file(file_, error)) {
        engine::Log::error("leaderboard: " + file_ + " is not a file; starting an empty board");
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    // One byte beyond the limit is enough to tell: 4096 bytes pass, while a longer file fills all
    // 4097 and is refused without being read whole.
    std::string contents(kMaxFileBytes + 1, '\0');
    in.read(&contents[0], static_cast<std::streamsize>(contents.size()));
    contents.resize(static_cast<std::size_t>(in.gcount()));
    // A file shorter than the buffer sets the fail bit along with end-of-file, so failure counts
    // only without the latter.
    if (!in.is_open() || (!in.eof() && !in)) {
        setAsideDamaged("it cannot be read");
        return;
    }
    if (contents.size() > kMaxFileBytes) {
        setAsideDamaged("it is too large");
        return;
    }
    if (!parse(contents)) setAsideDamaged("it is not a leaderboard");
}

// All or nothing: one bad line, even a blank one, rejects the file. Entries added before it are
// cleared by setAsideDamaged().
bool Leaderboard::parse(const std::string& contents) {
    std::istringstream lines(contents);
    std::string line;
    if (!std::getline(lines, line) || line != kHeader) return false;
    while (std::getline(lines, line)) {
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) return false;
        LeaderboardEntry entry;
        entry.date = line.substr(space + 1);
        if (!parseLevel(line.substr(0, space), entry.level) || !isDate(entry.date)) return false;
        entries_.push_back(entry);
    }
    sortAndTrim();
    return true;
}

void Leaderboard::setAsideDamaged(const std::string& why) {
    entries_.clear();
    // A copy set aside before is never written over.
    const std::string base = file_ + kDamagedSuffix;
    std::string aside = base;
    std::error_code error;
    // Tries ".damaged", then ".damaged-2", ".damaged-3" and so on until a name is free.
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) aside = base + "-" + std::to_string(copy);
    std::filesystem::rename(file_, aside, error);
    if (error) {
        engine::Log::error("leaderboard: " + file_ + " is damaged (" + why + ") and cannot be moved aside: " +
                           error.message() + "; starting an empty board");
        return;
    }
    engine::Log::warning("leaderboard: " + file_ + " is damaged (" + why + "); kept as " + aside +
                         ", starting an empty board");
}

// A level already present keeps its first date. The answer is looked up after trimming, so a level
// too low for a full board gives false.
bool Leaderboard::submit(int level, const std::string& date) {
    const auto sameLevel = [level](const LeaderboardEntry& entry) { return entry.level == level; };
    if (std::none_of(entries_.begin(), entries_.end(), sameLevel)) {
        entries_.push_back({level, date});
        sortAndTrim();
    }
    return std::any_of(entries_.begin(), entries_.end(), sameLevel);
}

// std::unique drops only neighbours, so sorting must come first; the stable sort keeps the earlier
// of two equal levels. Levels 5, 9, 5 become 9, 5, 5 and then 9, 5. Trimming last stops duplicates
// from taking up places.
void Leaderboard::sortAndTrim() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.level > b.level; });
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.level == b.level; }),
                   entries_.end());
    if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
}

// Writes a complete temporary file beside the real one and renames it over, so a failed write
// leaves the old board intact.
bool Leaderboard::save() const {
    if (file_.empty()) {
        engine::Log::error("leaderboard: no folder to keep it in; the submission is not kept");
        return false;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(file_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    const std::string temporary = file_ + kTemporarySuffix;
    // Whatever is left under the temporary name goes first, so a link placed
    // there is not followed and the file it points to is never written.
    std::filesystem::remove(temporary, error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << kHeader << '\n';
        for (const LeaderboardEntry& entry : entries_) out << entry.level << ' ' << entry.date << '\n';
        // Pushes buffered text out so that the test below sees write errors; the end of the block
        // closes the file before the rename.
        out.flush();
        if (!out) {
            engine::Log::error("leaderboard: cannot write " + temporary);
            return false;
        }
    }
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        engine::Log::error("leaderboard: cannot replace " + file_ + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace desktop
