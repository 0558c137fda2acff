/*
 * Gathers the time and the objects made per frame and the memory in use after each level, then
 * sums them up as text. startLevel() sets the level that record() and endLevel() stamp on their
 * entries, so it belongs before them. record() can also write a tab-separated line per frame as it
 * goes. writeSummary() only reads what was gathered.
 */
#include "tools/blastmaze-sim/FrameProfile.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>

namespace {

constexpr double kMicrosPerSecond = 1e6;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr double kPercentile = 0.99;

}  // namespace

// A null stream means no table; the samples are gathered all the same. Only the pointer is kept,
// so the stream has to outlive the profile's last record().
FrameProfile::FrameProfile(std::ostream* lines) : lines_(lines) {
    if (lines_) *lines_ << "level\tframe\tlogic_us\tdraw_us\tbuilt\tdrawn\tmade\n";
}

void FrameProfile::startLevel(int level) { level_ = level; }

void FrameProfile::record(int frame, const engine::FrameStatistics& statistics) {
    const double logic = statistics.logicSeconds * kMicrosPerSecond;
    logic_.push_back({logic, level_, frame});
    noteMade(frame, statistics.objectsMade);
    // Frames that were not drawn add no draw sample, so they do not pull the draw figures down.
    if (statistics.drawn) draw_.push_back({statistics.drawSeconds * kMicrosPerSecond, level_, frame});
    if (!lines_) return;
    std::ostream& out = *lines_;
    out << level_ << '\t' << frame << '\t' << std::fixed << std::setprecision(1) << logic << '\t';
    if (statistics.drawn) {
        out << statistics.drawSeconds * kMicrosPerSecond << '\t' << statistics.commandsBuilt << '\t'
            << statistics.commandsDrawn << '\t';
    } else {
        // Three dashes stand for draw_us, built and drawn, which keeps the line at seven columns.
        out << "-\t-\t-\t";
    }
    out << statistics.objectsMade << '\n';
}

void FrameProfile::noteMade(int frame, unsigned long long made) {
    // Counted before the early return, so frames that made no objects are still in the total of
    // frames.
    ++made_.frames;
    if (made == 0) return;
    made_.total += made;
    ++made_.framesMaking;
    // A tie keeps the earlier frame as the one that made the most.
    if (made <= made_.most) return;
    made_.most = made;
    made_.mostLevel = level_;
    made_.mostFrame = frame;
}

// The resident size is read during this call, so it shows whatever is still loaded at that moment.
void FrameProfile::endLevel(std::size_t pictureBytes) { memory_.push_back({level_, residentBytes(), pictureBytes}); }

void FrameProfile::writeSummary(std::ostream& out) const {
    summarise("logic step", logic_, out);
    summarise("draw", draw_, out);
    if (made_.frames > 0) {
        out << "profile: objects made over " << made_.frames << " frames: " << made_.total << " in "
            << made_.framesMaking << " frames";
        if (made_.most > 0) out << ", most " << made_.most << " at level " << made_.mostLevel << " frame " << made_.mostFrame;
        out << "\n";
    }
    // Memory lines appear only once two levels have ended, when there is something to compare.
    if (memory_.size() < 2) return;
    for (const LevelMemory& memory : memory_) {
        out << "profile: after level " << memory.level << ": " << std::fixed << std::setprecision(1)
            << memory.bytes / kBytesPerMegabyte << " MB resident, " << memory.pictureBytes / kBytesPerMegabyte
            << " MB of it pictures\n";
    }
}

// Takes its samples by value because sorting reorders them; the recorded ones keep their frame
// order.
void FrameProfile::summarise(const char* name, std::vector<Sample> samples, std::ostream& out) {
    // Has to come first: the worst sample is dereferenced and size() - 1 would wrap on an empty
    // list.
    if (samples.empty()) return;
    const auto slower = [](const Sample& a, const Sample& b) { return a.micros < b.micros; };
    // Copied before the sort moves the samples. Among equal times max_element gives the first, so
    // the earliest frame is named.
    const Sample worst = *std::max_element(samples.begin(), samples.end(), slower);
    std::sort(samples.begin(), samples.end(), slower);
    // With an even count this is the lower of the two middle samples: four samples give index 1.
    const Sample& median = samples[(samples.size() - 1) / 2];
    // Nearest rank: the smallest time that 99 % of the frames do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(kPercentile * static_cast<double>(samples.size())));
    // 150 samples give 148.5, rounded up to rank 149 and so index 148; with 50 the rank is 50,
    // which is the worst sample itself.
    const Sample& percentile = samples[std::max<std::size_t>(rank, 1) - 1];
    out << "profile: " << name << " over " << samples.size() << " frames: median " << std::fixed << std::setprecision(1)
        << median.micros << " us, 99th percentile " << percentile.micros << " us, worst " << worst.micros
        << " us at level " << worst.level << " frame " << worst.frame << "\n";
}

std::size_t FrameProfile::residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    // The second field of statm is the resident size in pages; the first is read only to get past
    // it. Where the file cannot be read, the size is given as 0.
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
