/*
 * Filters each line by level and hands it to the sink, or to stderr when none is set. One mutex
 * guards the sink and the level, so lines from several threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// Function-local statics are made on first use, so logging works even during the start-up of other
// globals.
std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}
Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}
Log::Level& minimumLevel() {
    static Log::Level level = Log::Level::Info;
    return level;
}

const char* levelName(Log::Level level) {
    switch (level) {
        case Log::Level::Debug: return "debug";
        case Log::Level::Info: return "info";
        case Log::Level::Warning: return "warning";
        case Log::Level::Error: return "error";
    }
    return "";
}

}  // namespace

void Log::write(Level level, const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex());
    if (level < minimumLevel()) return;
    if (currentSink()) {
        // Runs with the mutex held, so a sink must not call Log itself: the mutex is not
        // recursive.
        currentSink()(level, line);
        return;
    }
    std::fprintf(stderr, "blastmaze %s: %s\n", levelName(level), line.c_str());
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(logMutex());
    Sink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

void Log::setMinimumLevel(Level level) {
    std::lock_guard<std::mutex> lock(logMutex());
    minimumLevel() = level;
}

}  // namespace engine
