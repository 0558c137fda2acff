#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/FrameStatistics.h"

// The cost of every frame of a run: a line per frame while it runs, and a
// summary at the end. Times are the director's own, in microseconds.
class FrameProfile {
public:
    // Lines go to `lines`; null keeps only the summary.
    explicit FrameProfile(std::ostream* lines);

    void startLevel(int level);
    void record(int frame, const engine::FrameStatistics& statistics);
    // Notes the process's resident memory once the level's frames are run,
    // and how much of it the renderer's pictures hold.
    void endLevel(std::size_t pictureBytes);
    // Median, 99th percentile and worst of the logic and draw times, the
    // objects the frames made, and the memory after each level when there
    // was more than one.
    void writeSummary(std::ostream& out) const;

    // Of the whole process, in bytes; 0 where the system does not say.
    static std::size_t residentBytes();

private:
    struct Sample {
        double micros;
        int level;
        int frame;
    };
    // The objects the frames made: none at all is the aim.
    struct ObjectsMade {
        std::size_t frames = 0;
        std::size_t framesMaking = 0;
        unsigned long long total = 0;
        unsigned long long most = 0;
        int mostLevel = 0;
        int mostFrame = 0;
    };
    struct LevelMemory {
        int level;
        std::size_t bytes;
        std::size_t pictureBytes;
    };

    void noteMade(int frame, unsigned long long made);
    static void summarise(const char* name, std::vector<Sample> samples, std::ostream& out);

    std::ostream* lines_;
    int level_ = 0;
    std::vector<Sample> logic_;
    std::vector<Sample> draw_;
    ObjectsMade made_;
    std::vector<LevelMemory> memory_;
};
