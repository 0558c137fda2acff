/*
 * Reads the command line into BotOptions and refuses combinations that leave nothing to do. CLI11
 * stores the plain values and checks their ranges; levels, seeds and enforced goals come in as
 * text and are cut up afterwards, so that a bad list gets its own message. The checks on
 * combinations come last because they look at the finished lists, such as the number of games that
 * levels and seeds make together.
 */
#include "tools/blastmaze-bot/BotOptions.h"

#include <CLI/CLI.hpp>

#include "tools/blastmaze-bot/CampaignGoals.h"
#include "tools/blastmaze-sim/SimOptions.h"

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 250;
constexpr int kMostJobs = 64;
constexpr int kMostInList = 100000;

// Negative numbers are refused here, whatever range the caller gives.
bool readNumber(const std::string& text, int& value) {
    return SimOptionsParser::readWholeNumber(text, value) && value >= 0;
}

}  // namespace

bool BotOptionsParser::readRange(const std::string& text, int least, int most, int& first, int& last) {
    // The search starts at the second character, so a leading minus stays part of the number: 3-7
    // splits into 3 and 7, while -5 is taken as one number and refused as negative.
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string::npos) {
        if (!readNumber(text, first)) return false;
        last = first;
    } else if (!readNumber(text.substr(0, dash), first) || !readNumber(text.substr(dash + 1), last)) {
        return false;
    }
    // Also refuses a range that runs backwards, such as 7-3.
    return least <= first && first <= last && last <= most;
}

// Text without a comma is read as a range, text with one as single numbers; a range inside a comma
// list isn't expanded. Order and duplicates are kept as given. On failure, numbers may hold the
// part read so far.
bool BotOptionsParser::readList(const std::string& text, int least, int most, std::vector<int>& numbers) {
    numbers.clear();
    int first = 0;
    int last = 0;
    if (text.find(',') == std::string::npos) {
        // Both ends are at least 0 here, so the difference can't overflow. It is one less than the
        // count: 0-99999 gives 100000 numbers and passes, 0-100000 doesn't.
        if (!readRange(text, least, most, first, last) || last - first >= kMostInList) return false;
        for (int number = first; number <= last; ++number) numbers.push_back(number);
        return true;
    }
    // Going on while from equals the size lets a comma at the end yield an empty last piece, which
    // is tested like the others. For 1,2 the pieces start at 0 and 2, and then from is 4, past the
    // size of 3.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        int number = 0;
        if (!readNumber(text.substr(from, comma - from), number) || number < least || number > most) return false;
        numbers.push_back(number);
        from = comma + 1;
    }
    return numbers.size() <= static_cast<std::size_t>(kMostInList);
}

BotOptionsParser::Outcome BotOptionsParser::parse(int argc, const char* const* argv, BotOptions& options,
                                                  std::string& message) {
    CLI::App app("Plays Blastmaze levels headless with a bot and reports how each game went.", "blastmaze-bot");
    std::string levels;
    std::string seeds;
    std::vector<std::string> sets;
    app.add_option("--levels", levels, "Levels to play, A-B or A,B,C (1-250)")->type_name("A-B");
    app.add_option("--seeds", seeds, "Seeds of the levels' random generator, A,B,C or A-B (1)")->type_name("LIST");
    // The empty description keeps the range out of the help text.
    app.add_option("--jobs", options.jobs, "Games played at once (1)")
        ->type_name("N")
        ->check(CLI::Range(1, kMostJobs).description(""));
    app.add_option("--report", options.reportFile,
                   "Write the JSON report here; without --levels, the report to read")
        ->type_name("FILE");
    app.add_option("--trace", options.traceFile, "Write the sim's trace of the one game played here")
        ->type_name("FILE");
    app.add_option("--watch", options.watchFile,
                   "Write what the bot saw and chose in each frame of the one game played here, as text")
        ->type_name("FILE");
    app.add_option("--losses", options.lossesFile,
                   "Write one line per life lost here: level, seed, frame, what took it, the bot's plan")
        ->type_name("FILE");
    app.add_option("--chart", options.chartFile, "Draw the campaign chart of the report into this PNG")
        ->type_name("FILE.png");
    app.add_option("--assets", options.assetsDir, "Folder with the game's content")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    app.add_option("--set", sets, "Store KEY = INT before each level is built")->type_name("KEY=INT");
    app.add_option("--frames", options.frames, "Most steps of 1/60 s a game may last")
        ->type_name("N")
        ->check(CLI::Range(1, BotOptions::kMostFrames).description(""));
    app.add_flag("--check-goals", options.checkGoals, "Check the report against the campaign's goals");
    app.add_option("--least-completion", options.leastCompletion,
                   "With --check-goals, the share of games completed that passes (90)")
        ->type_name("PERCENT")
        ->check(CLI::Range(0, 100).description(""));
    std::string enforced;
    app.add_option("--enforce", enforced,
                   "With --check-goals, the goals that must hold, of completion, every_level, neighbours, "
                   "time_rises (all)")
        ->type_name("LIST");
    // The caller gets anything but Run unchanged; the lists below are read only after a parse that
    // worked.
    const Outcome parsed = CommandLineParse::run(app, argc, argv, message);
    if (parsed != Outcome::Run) return parsed;
    if (!levels.empty() && !readList(levels, kFirstLevel, kLastLevel, options.levels)) {
        message = "--levels wants A-B or A,B,C within 1-250, not '" + levels + "'";
        return Outcome::Error;
    }
    // Seeds are read as int, which keeps them within 0 to INT32_MAX, and only then copied to the
    // unsigned list, where they replace the default seed 1.
    std::vector<int> seedNumbers;
    if (!seeds.empty()) {
        if (!readList(seeds, 0, INT32_MAX, seedNumbers)) {
            message = "--seeds wants A,B,C or A-B of whole numbers, not '" + seeds + "'";
            return Outcome::Error;
        }
        options.seeds.assign(seedNumbers.begin(), seedNumbers.end());
    }
    if (!enforced.empty()) {
        // The names given replace the default of all four goals rather than adding to them.
        options.enforced.clear();
        for (std::size_t from = 0; from <= enforced.size();) {
            const std::size_t comma = std::min(enforced.find(',', from), enforced.size());
            const std::string goal = enforced.substr(from, comma - from);
            if (!CampaignGoals::isGoal(goal)) {
                message = "--enforce: '" + goal + "' is not a goal (completion, every_level, neighbours, time_rises)";
                return Outcome::Error;
            }
            options.enforced.push_back(goal);
            from = comma + 1;
        }
    }
    for (const std::string& set : sets) {
        // readSet answers with an error text; an empty one means the pair was accepted.
        message = SimOptionsParser::readSet(set, options.sets);
        if (!message.empty()) return Outcome::Error;
    }
    if (!options.playsLevels() && options.reportFile.empty()) {
        message = "nothing to do: give --levels to play, or --report with --chart or --check-goals";
        return Outcome::Error;
    }
    if (!options.playsLevels() && options.chartFile.empty() && !options.checkGoals) {
        message = "--report alone reads a report: say what to do with it (--chart, --check-goals)";
        return Outcome::Error;
    }
    if (!options.lossesFile.empty() && !options.playsLevels()) {
        message = "--losses wants games to play: give --levels";
        return Outcome::Error;
    }
    // Levels 1-2 with seeds 1-3 make 6 games, and a level listed twice counts twice. Without
    // --seeds there is one seed, so a single level is enough for --trace or --watch.
    const std::size_t games = options.levels.size() * options.seeds.size();
    if (!options.traceFile.empty() && (!options.playsLevels() || games != 1)) {
        message = "--trace wants exactly one game: one level and one seed";
        return Outcome::Error;
    }
    if (!options.watchFile.empty() && (!options.playsLevels() || games != 1)) {
        message = "--watch wants exactly one game: one level and one seed";
        return Outcome::Error;
    }
    return Outcome::Run;
}
