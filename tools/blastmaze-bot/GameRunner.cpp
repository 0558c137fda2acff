/*
 * Plays games in forked children and brings each outcome back as a line of text through a pipe.
 * playAll starts children up to the job limit, waits for one to end, decodes its answer and starts
 * the next. Results are filed in a map by level and seed, so the order in which games finish does
 * not show. encode and decode must keep the same fields in the same order.
 */
#include "tools/blastmaze-bot/GameRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/blastmaze-bot/BotDriver.h"
#include "tools/blastmaze-sim/SimRunner.h"

namespace {

struct Game {
    int level;
    unsigned int seed;
};

// What a game's process hands back through its pipe: the result's numbers
// and its losses (causes and plans are single words), or "error" and the
// sim's complaint.
std::string encode(const RunResult& result) {
    std::ostringstream line;
    line << result.completed << ' ' << result.frames << ' ' << result.timeLeft << ' ' << result.livesLost << ' '
         << result.bombsLaid << ' ' << result.enemiesKilled << ' ' << result.boss << ' ' << result.losses.size();
    // Fields are split at blanks, so an empty cause or plan would shift everything after it.
    for (const RunResult::Loss& loss : result.losses) line << ' ' << loss.frame << ' ' << loss.cause << ' ' << loss.plan;
    return line.str();
}

// An "error" answer fails at the first field, which must be 0 or 1, and an empty answer from a
// crashed game fails there too. Level and seed are not in the text; the parent sets them from its
// own record.
bool decode(const std::string& text, RunResult& result) {
    std::istringstream line(text);
    std::size_t losses = 0;
    if (!(line >> result.completed >> result.frames >> result.timeLeft >> result.livesLost >> result.bombsLaid >>
          result.enemiesKilled >> result.boss >> losses)) {
        return false;
    }
    // The count comes from the pipe, so it is capped by the lives lost before memory is set aside.
    // With 8 losses announced and 3 lives lost, three are read and the last line returns false.
    result.losses.resize(std::min(losses, static_cast<std::size_t>(result.livesLost)));
    for (RunResult::Loss& loss : result.losses) {
        if (!(line >> loss.frame >> loss.cause >> loss.plan)) return false;
    }
    return result.losses.size() == losses;
}

struct Running {
    Game game;
    int pipe;
};

// write may take only part of the text, so the loop goes on from where it stopped; an error ends
// it without a report.
void writeAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0) return;
        done += static_cast<std::size_t>(wrote);
    }
}

// read returns 0 only when no process holds the pipe's write end any more.
std::string readAll(int fd) {
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

int GameRunner::playOne(const BotOptions& options, int level, unsigned int seed, RunResult& result,
                        std::ostream& errors) {
    SimOptions sim;
    sim.level = level;
    sim.seedGiven = true;
    sim.seed = seed;
    sim.assetsDir = options.assetsDir;
    sim.sets = options.sets;
    sim.frames = options.frames;
    sim.traceFile = options.traceFile;
    result.level = level;
    result.seed = seed;
    std::ofstream watch;
    if (!options.watchFile.empty()) {
        // Opened before the run, so a path that cannot be written costs no game.
        watch.open(options.watchFile);
        if (!watch) {
            errors << "cannot write " << options.watchFile << "\n";
            return SimRunner::kExitCannotRun;
        }
    }
    BotDriver driver(result, watch.is_open() ? &watch : nullptr);
    const int status = SimRunner::run(sim, driver, errors);
    // The stream buffers its text, so a failed write may show only at this flush.
    if (watch.is_open() && !watch.flush()) {
        errors << "cannot write " << options.watchFile << "\n";
        return SimRunner::kExitCannotRun;
    }
    return status;
}

bool GameRunner::playAll(const BotOptions& options, std::vector<RunResult>& results, std::ostream& errors) {
    std::vector<Game> games;
    for (int level : options.levels) {
        for (unsigned int seed : options.seeds) games.push_back({level, seed});
    }
    std::map<pid_t, Running> running;
    std::map<std::pair<int, unsigned int>, RunResult> done;
    bool allPlayed = true;
    std::size_t next = 0;
    // fork copies stdio buffers, so text still waiting in them could come out again from a child.
    std::fflush(nullptr);
    while (next < games.size() || !running.empty()) {
        while (next < games.size() && static_cast<int>(running.size()) < options.jobs) {
            int ends[2];
            if (pipe(ends) != 0) return false;
            const Game game = games[next++];
            const pid_t child = fork();
            if (child == 0) {
                close(ends[0]);
                RunResult result;
                std::ostringstream complaint;
                const int status = playOne(options, game.level, game.seed, result, complaint);
                writeAll(ends[1], status == SimRunner::kExitOk ? encode(result) : "error " + complaint.str());
                close(ends[1]);
                // Ends the child at once, without the exit handlers and static destructors it
                // inherited from the parent, and without going on in the parent's loop.
                _exit(status);
            }
            // While the parent held this end open, readAll would never see the end of the answer,
            // and children started later would inherit it.
            close(ends[1]);
            if (child < 0) {
                close(ends[0]);
                errors << "cannot start a game: " << std::strerror(errno) << "\n";
                return false;
            }
            // The pid is the key because wait reports which child ended by its pid alone.
            running[child] = {game, ends[0]};
        }
        int status = 0;
        const pid_t ended = wait(&status);
        if (ended < 0) break;
        const auto it = running.find(ended);
        if (it == running.end()) continue;
        const Running game = it->second;
        running.erase(it);
        const std::string answer = readAll(game.pipe);
        close(game.pipe);
        RunResult result;
        result.level = game.game.level;
        result.seed = game.game.seed;
        // The answer decides whether a game was played, not the exit status. A failed game is
        // reported and left out, and the remaining games go on.
        if (!decode(answer, result)) {
            allPlayed = false;
            // rfind from position 0 tests the prefix, and 6 is the length of "error " with its
            // blank.
            const std::string why = answer.rfind("error ", 0) == 0 ? answer.substr(6) : "the game crashed\n";
            errors << "level " << result.level << " seed " << result.seed << ": " << why;
            continue;
        }
        done[{result.level, result.seed}] = result;
    }
    results.clear();
    for (const auto& [game, result] : done) results.push_back(result);
    return allPlayed;
}
