#pragma once

#include <functional>
#include <string>

namespace engine {

// The engine's debug log. Lines go to stderr unless a sink is installed
// (tests install one to read what was logged).
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void debug(const std::string& line) { write(Level::Debug, line); }
    static void info(const std::string& line) { write(Level::Info, line); }
    static void warning(const std::string& line) { write(Level::Warning, line); }
    static void error(const std::string& line) { write(Level::Error, line); }

    static void write(Level level, const std::string& line);
    // Replaces the sink; an empty sink restores stderr. Returns the old one.
    static Sink setSink(Sink sink);
    // Lines below this level are dropped (Info by default).
    static void setMinimumLevel(Level level);
};

}  // namespace engine
