/*
 * Draws a PNG of three panels, one above the other, that share a level axis: games completed,
 * seconds used and lives lost. The results are first summed per level, then the largest averages
 * are found for the scales, and only then are the panels built, as a Panel fixes its scale and
 * draws its grid when constructed. Bars and dots follow, and the area lines and boss marks go on
 * top of them.
 */
#include "tools/blastmaze-bot/CampaignChart.h"

#include <cairo.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 960;
constexpr double kLeft = 90;
constexpr double kRight = 30;
constexpr double kTop = 50;
constexpr double kPanelGap = 50;
// Panels start at 50, 340 and 630, so the last ends at 870 and leaves 90 of the 960 for boss marks
// and the bottom line of text.
constexpr double kPanelHeight = 240;
constexpr int kLevelsPerArea = 50;
constexpr double kFramesPerSecond = 60.0;

// Sums over the games of one level; averages are taken when drawing.
struct Figures {
    int games = 0;
    int completed = 0;
    double seconds = 0;  // used by completed games
    int livesLost = 0;
    bool boss = false;
};

struct Rgb {
    double r, g, b;
};

constexpr Rgb kInk = {0.15, 0.15, 0.2};
constexpr Rgb kGrid = {0.85, 0.85, 0.88};
constexpr Rgb kCompletion = {0.2, 0.55, 0.3};
constexpr Rgb kTime = {0.2, 0.4, 0.75};
constexpr Rgb kLives = {0.8, 0.35, 0.2};
constexpr Rgb kBoss = {0.75, 0.1, 0.45};

void colour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void text(cairo_t* cr, double x, double y, const std::string& words, double size) {
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, words.c_str());
}

// One panel: its frame, scale and title; bars or dots come after.
class Panel {
public:
    // The floor under most_ keeps y() from dividing by zero.
    Panel(cairo_t* cr, int index, int firstLevel, int lastLevel, double most, const std::string& title)
        : cr_(cr), top_(kTop + index * (kPanelHeight + kPanelGap)), first_(firstLevel), last_(lastLevel),
          most_(std::max(most, 1e-9)) {
        colour(cr_, kGrid);
        cairo_set_line_width(cr_, 1);
        // Five lines from the top down: with a most of 100 they read 100, 75, 50, 25 and 0.
        for (int tick = 0; tick <= 4; ++tick) {
            const double y = top_ + kPanelHeight * tick / 4.0;
            cairo_move_to(cr_, kLeft, y);
            cairo_line_to(cr_, kWidth - kRight, y);
            cairo_stroke(cr_);
            colour(cr_, kInk);
            char label[32];
            // Small scales need their tenths.
            constexpr double kWholeFrom = 10;
            std::snprintf(label, sizeof label, most_ < kWholeFrom ? "%.1f" : "%.0f", most_ * (4 - tick) / 4.0);
            text(cr_, kLeft - 45, y + 4, label, 12);
            colour(cr_, kGrid);
        }
        colour(cr_, kInk);
        text(cr_, kLeft, top_ - 10, title, 16);
    }

    // The middle of the level's slot. With levels 1-250 a slot is 1480 / 250 = 5.92 wide, so level
    // 1 sits at 92.96.
    double x(int level) const { return kLeft + (level - first_ + 0.5) * slot(); }
    double slot() const { return (kWidth - kLeft - kRight) / (last_ - first_ + 1); }
    // Cairo's y grows downwards, so larger values give smaller y: 50 of 100 in the top panel is at
    // 50 + 240 * 0.5 = 170. Values above most_ stop at the top line.
    double y(double value) const { return top_ + kPanelHeight * (1 - std::min(value, most_) / most_); }
    double bottom() const { return top_ + kPanelHeight; }
    double top() const { return top_; }

    void bar(int level, double value, Rgb c) const {
        colour(cr_, c);
        const double width = std::max(1.0, slot() * 0.8);
        cairo_rectangle(cr_, x(level) - width / 2, y(value), width, bottom() - y(value));
        cairo_fill(cr_);
    }

    void dot(int level, double value, Rgb c) const {
        colour(cr_, c);
        // The radius follows the slot but stays between 1.5 and 4.
        cairo_arc(cr_, x(level), y(value), std::min(4.0, std::max(1.5, slot() * 0.4)), 0, 6.2832);
        cairo_fill(cr_);
    }

private:
    cairo_t* cr_;
    double top_;
    int first_;
    int last_;
    double most_;
};

void markAreasAndBosses(cairo_t* cr, const Panel& panel, const std::map<int, Figures>& levels, int first, int last) {
    cairo_set_line_width(cr, 1.5);
    for (int level = first; level <= last; ++level) {
        // True for levels 1, 51, 101 and so on. A chart that starts inside an area has no line for
        // that area.
        if ((level - 1) % kLevelsPerArea == 0) {
            colour(cr, kInk);
            const double x = panel.x(level) - panel.slot() / 2;
            cairo_move_to(cr, x, panel.top());
            cairo_line_to(cr, x, panel.bottom());
            cairo_stroke(cr);
            text(cr, x + 4, panel.top() + 14, "area " + std::to_string((level - 1) / kLevelsPerArea + 1), 12);
        }
        const auto it = levels.find(level);
        // Levels within the range may have no games, so a missing entry is normal here.
        if (it == levels.end() || !it->second.boss) continue;
        colour(cr, kBoss);
        cairo_move_to(cr, panel.x(level), panel.bottom() + 2);
        cairo_line_to(cr, panel.x(level) - 5, panel.bottom() + 11);
        cairo_line_to(cr, panel.x(level) + 5, panel.bottom() + 11);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

}  // namespace

bool CampaignChart::draw(const std::vector<RunResult>& results, const std::string& file, std::string& error) {
    if (results.empty()) {
        error = "--chart: the report holds no games";
        return false;
    }
    std::map<int, Figures> levels;
    for (const RunResult& result : results) {
        // The first game of a level creates its entry with zeros, so games is at least 1 in each
        // entry and the averages can divide by it.
        Figures& figures = levels[result.level];
        ++figures.games;
        figures.livesLost += result.livesLost;
        figures.boss = figures.boss || result.boss;
        // A game not completed counts for games and lives but not for time, which is averaged over
        // completed games only.
        if (!result.completed) continue;
        ++figures.completed;
        figures.seconds += result.frames / kFramesPerSecond;
    }
    // The map is sorted by level, and the check at the top made sure that it isn't empty.
    const int first = levels.begin()->first;
    const int last = levels.rbegin()->first;
    // Least heights of the scales, so that short games or few lives lost aren't blown up to fill
    // the panel.
    double mostSeconds = 60;
    double mostLives = 1;
    for (const auto& [level, figures] : levels) {
        if (figures.completed) mostSeconds = std::max(mostSeconds, figures.seconds / figures.completed);
        mostLives = std::max(mostLives, static_cast<double>(figures.livesLost) / figures.games);
    }
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight), cairo_surface_destroy);
    // Declared after the surface, so it is destroyed before it.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    const Panel rate(cr, 0, first, last, 100, "Games completed (%) per level; boss levels marked below the axis");
    const Panel time(cr, 1, first, last, mostSeconds, "Time used by completed games (s)");
    const Panel lives(cr, 2, first, last, mostLives, "Lives lost per game");
    for (const auto& [level, figures] : levels) {
        rate.bar(level, 100.0 * figures.completed / figures.games, kCompletion);
        // Without a completed game there is no average, so the level gets no dot instead of a time
        // of 0.
        if (figures.completed) time.dot(level, figures.seconds / figures.completed, kTime);
        lives.bar(level, static_cast<double>(figures.livesLost) / figures.games, kLives);
    }
    for (const Panel* panel : {&rate, &time, &lives}) markAreasAndBosses(cr, *panel, levels, first, last);
    colour(cr, kInk);
    text(cr, kLeft, kHeight - 12, "level " + std::to_string(first) + " to " + std::to_string(last), 13);
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "--chart: cannot write " + file;
        return false;
    }
    return true;
}
