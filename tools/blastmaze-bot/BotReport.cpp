/*
 * Saves run results as JSON and reads them back, checking each entry before it is used. Reading
 * needs the level, the seed, whether the game was completed, and its frames, time left and lives
 * lost; the other figures fall back to defaults. The list of losses is not part of the file, so
 * results read back don't carry it.
 */
#include "tools/blastmaze-bot/BotReport.h"

#include <fstream>

#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;

bool BotReport::write(const std::string& file, const std::vector<RunResult>& results, std::string& error) {
    json report = json::array();
    for (const RunResult& result : results) {
        report.push_back({{"level", result.level},
                          {"seed", result.seed},
                          {"completed", result.completed},
                          {"frames", result.frames},
                          {"time_left", result.timeLeft},
                          {"lives_lost", result.livesLost},
                          {"bombs_laid", result.bombsLaid},
                          {"enemies_killed", result.enemiesKilled},
                          {"boss", result.boss}});
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << report.dump(1) << "\n";
    if (!out) error = "cannot write " + file;
    return static_cast<bool>(out);
}

bool BotReport::read(const std::string& file, std::vector<RunResult>& results, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    // With exceptions off, broken JSON gives a discarded value, which isn't an array, so it ends
    // in the same error as JSON of the wrong shape.
    const json report = json::parse(in, nullptr, false);
    if (!report.is_array()) {
        error = file + " is not a report: not a JSON array";
        return false;
    }
    // Cleared only once the file proves to be an array. A bad entry further on leaves those before
    // it in results.
    results.clear();
    for (std::size_t i = 0; i < report.size(); ++i) {
        const json& entry = report[i];
        RunResult result;
        // is_object comes first because value() throws on other types. A missing key gives null,
        // which fails its type test; a negative seed fails the unsigned one.
        const bool whole = entry.is_object() && entry.value("level", json()).is_number_integer() &&
                           entry.value("seed", json()).is_number_unsigned() &&
                           entry.value("completed", json()).is_boolean() &&
                           entry.value("frames", json()).is_number_integer() &&
                           entry.value("time_left", json()).is_number_integer() &&
                           entry.value("lives_lost", json()).is_number_integer();
        // whole is tested first, as operator[] on a const object needs the key to exist.
        if (!whole || entry["level"].get<int>() < 1 || entry["level"].get<int>() > 250) {
            error = file + ": entry " + std::to_string(i + 1) + " is not a game of a level 1-250";
            return false;
        }
        result.level = entry["level"];
        result.seed = entry["seed"];
        result.completed = entry["completed"];
        result.frames = entry["frames"];
        result.timeLeft = entry["time_left"];
        result.livesLost = entry["lives_lost"];
        result.bombsLaid = entry.value("bombs_laid", 0);
        result.enemiesKilled = entry.value("enemies_killed", 0);
        result.boss = entry.value("boss", false);
        results.push_back(result);
    }
    return true;
}
