/*
 * Writes the lives lost in the given results as a table, replacing an existing file.
 */
#include "tools/blastmaze-bot/LossLog.h"

#include <fstream>

bool LossLog::write(const std::string& file, const std::vector<RunResult>& results, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "level\tseed\tframe\tcause\tplan\n";
    for (const RunResult& result : results) {
        for (const RunResult::Loss& loss : result.losses) {
            out << result.level << '\t' << result.seed << '\t' << loss.frame << '\t' << loss.cause << '\t' << loss.plan
                << '\n';
        }
    }
    // Pushes buffered rows out, so one test of the stream covers opening, writing and flushing.
    out.flush();
    if (!out) error = "cannot write " + file;
    return static_cast<bool>(out);
}
