/*
 * Drives a Scheduler by hand in frames of a sixtieth of a second and checks on which frame each
 * callback comes. Time moves only through runFrames, so results are exact frame numbers and do not
 * depend on the machine's speed. Entries are known by a target address and a key, which is why
 * plain local ints serve as targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scheduler.h"

namespace {

using engine::Scheduler;

constexpr double kFrame = 1.0 / 60.0;

// Per-frame updates run before timers within a frame. The order matters: a timer made by an update
// still gets this frame's time.
void runFrames(Scheduler& scheduler, int frames, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) {
        scheduler.runFrameUpdates(dt);
        scheduler.runTimers(dt);
    }
}

// One timer and the frame rhythm it must keep: over `frames` steps, a tick on every multiple of
// `framesPerTick`. 240 s are 14400 frames, so 240 ticks at 60 and 2400 at 6.
struct TickCase {
    const char* name;
    double interval;
    double step;
    int frames;
    int framesPerTick;
};

TEST(Scheduler, RepeatingTimersTickOnTheExactFrameWithoutDrift) {
    const TickCase cases[] = {
        {"one second, 240 s", 1.0, kFrame, 240 * 60, 60},
        {"tenth of a second, 240 s", 0.1, kFrame, 240 * 60, 6},
        {"one second, float-sized frames", 1.0, double(1.0f / 60.0f), 240 * 60, 60},
        {"0.1f written as a float", Scheduler::secondsFromFloat(0.1f), kFrame, 240 * 60, 6},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler scheduler;
        int frame = 0;
        std::vector<int> tickFrames;
        int target = 0;
        // The callback reads `frame` by reference, so it notes the frame being run, not the one at
        // scheduling.
        scheduler.schedule(&target, "tick", [&](float) { tickFrames.push_back(frame); }, c.interval, false);
        for (frame = 1; frame <= c.frames; ++frame) runFrames(scheduler, 1, c.step);
        ASSERT_EQ(tickFrames.size(), std::size_t(c.frames / c.framesPerTick));
        // Checks each tick's frame as well as the count, since a timer that drifted a frame late
        // and caught up would still give the right count.
        for (std::size_t k = 0; k < tickFrames.size(); ++k) ASSERT_EQ(tickFrames[k], int(k + 1) * c.framesPerTick);
    }
}

TEST(Scheduler, ElapsedTimeAddsUpToTheGameThresholds) {
    // The protection timers add the elapsed time to a float and compare it
    // with 0.3, 0.4 and 0.5: those must be reached on ticks 3, 4 and 5.
    Scheduler scheduler;
    int target = 0;
    float total = 0;
    std::vector<float> totals;
    // Adds in float on purpose of the comparison: 30 frames give five ticks, and the rounded sum
    // must pass each threshold on its own tick, not one later.
    scheduler.schedule(&target, "proof", [&](float elapsed) { totals.push_back(total += elapsed); },
                       Scheduler::secondsFromFloat(0.1f), false);
    runFrames(scheduler, 30);
    ASSERT_EQ(totals.size(), 5u);
    EXPECT_LT(totals[1], 0.3);
    EXPECT_GE(totals[2], 0.3);
    EXPECT_LT(totals[2], 0.4);
    EXPECT_GE(totals[3], 0.4);
    EXPECT_LT(totals[3], 0.5);
    EXPECT_GE(totals[4], 0.5);

    float shield = 0;
    int shieldTicks = 0;
    scheduler.schedule(&target, "shield", [&](float elapsed) {
        ++shieldTicks;
        // Unschedules itself from its own callback once 15 s have added up; the run goes on to 20
        // s to show that no sixteenth tick follows.
        if ((shield += elapsed) >= 15) scheduler.unschedule(&target, "shield");
    }, 1.0, false);
    runFrames(scheduler, 20 * 60);
    EXPECT_EQ(shieldTicks, 15);
}

TEST(Scheduler, SecondsFromFloatRecoversTheWrittenDecimal) {
    const std::pair<float, double> cases[] = {{0.1f, 0.1}, {1.0f, 1.0}, {3.2f, 3.2}, {0.016666668f, 0.016666668}, {0.0f, 0.0}};
    // Compared exactly: widening 0.1f gives about 0.1000000015, slightly more than six frames,
    // whereas the result must be the double 0.1.
    for (const auto& [written, expected] : cases) EXPECT_EQ(Scheduler::secondsFromFloat(written), expected) << written;
}

TEST(Scheduler, OneShotFiresOnceAfterItsDelayAndZeroIntervalEveryFrame) {
    Scheduler scheduler;
    int target = 0;
    std::vector<float> once;
    std::vector<float> everyFrame;
    scheduler.scheduleOnce(&target, "later", [&](float elapsed) { once.push_back(elapsed); }, 1.5, false);
    scheduler.schedule(&target, "always", [&](float elapsed) { everyFrame.push_back(elapsed); }, 0, false);
    // 1.5 s are 90 frames, so nothing may fire on the 89th.
    runFrames(scheduler, 89);
    EXPECT_TRUE(once.empty());
    runFrames(scheduler, 1);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_FLOAT_EQ(once[0], 1.5f);
    EXPECT_FALSE(scheduler.isScheduled(&target, "later"));
    runFrames(scheduler, 200);
    EXPECT_EQ(once.size(), 1u);
    // 89 + 1 + 200 frames, one call in each.
    ASSERT_EQ(everyFrame.size(), 290u);
    EXPECT_FLOAT_EQ(everyFrame[0], float(kFrame));
}

TEST(Scheduler, PausingATargetStopsOnlyItsEntriesAndKeepsTheirTime) {
    Scheduler scheduler;
    int paused = 0;
    int other = 0;
    int pausedTicks = 0;
    int otherTicks = 0;
    int pausedUpdates = 0;
    scheduler.schedule(&paused, "t", [&](float) { ++pausedTicks; }, 0.5, false);
    scheduler.scheduleUpdate(&paused, [&](float) { ++pausedUpdates; }, false);
    scheduler.schedule(&other, "t", [&](float) { ++otherTicks; }, 0.5, false);
    runFrames(scheduler, 20);
    scheduler.pauseTarget(&paused);
    EXPECT_TRUE(scheduler.isTargetPaused(&paused));
    runFrames(scheduler, 60);
    EXPECT_EQ(pausedTicks, 0);
    EXPECT_EQ(pausedUpdates, 20);
    // The other target has run 80 frames and ticks on its 30th and 60th.
    EXPECT_EQ(otherTicks, 2);
    scheduler.resumeTarget(&paused);
    runFrames(scheduler, 10);
    EXPECT_EQ(pausedTicks, 1) << "20 frames before the pause and 10 after make half a second";
    // An entry made paused waits for its target's resume.
    int lateTicks = 0;
    // The last argument makes the entry start paused although its target is running.
    scheduler.schedule(&other, "late", [&](float) { ++lateTicks; }, 0, true);
    runFrames(scheduler, 3);
    EXPECT_EQ(lateTicks, 0);
    scheduler.resumeTarget(&other);
    runFrames(scheduler, 3);
    EXPECT_EQ(lateTicks, 3);
}

TEST(Scheduler, CallbacksMayChangeTheSchedulerUnderTheRun) {
    Scheduler scheduler;
    int a = 0;
    int b = 0;
    std::vector<std::string> log;
    // Unschedules itself on its second tick.
    int selfTicks = 0;
    scheduler.schedule(&a, "self", [&](float) {
        log.push_back("self");
        // Erases the entry whose callback is running; the ones after it must still get their turn.
        if (++selfTicks == 2) scheduler.unschedule(&a, "self");
    }, 0, false);
    // Removes every entry of b, including the one about to run, and schedules
    // a new timer, which must wait for the next frame.
    scheduler.schedule(&a, "killer", [&](float) {
        log.push_back("killer");
        scheduler.unscheduleAllForTarget(&b);
        scheduler.schedule(&a, "born", [&](float) { log.push_back("born"); }, 0, false);
    }, 0, false);
    scheduler.schedule(&b, "victim", [&](float) { log.push_back("victim"); }, 0, false);
    runFrames(scheduler, 1);
    // The victim was due in this same frame, after the killer, and must not run.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "killer"}));
    log.clear();
    runFrames(scheduler, 2);
    // "self" ends with its second call. The killer schedules "born" again every frame, but the
    // same key stays one entry, so it logs once per frame.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "killer", "born", "killer", "born"}));
}

TEST(Scheduler, ReschedulingAKeyKeepsItsAccumulatedTime) {
    Scheduler scheduler;
    int target = 0;
    int ticks = 0;
    scheduler.schedule(&target, "clock", [&](float) { ++ticks; }, 1.0, false);
    runFrames(scheduler, 30);
    scheduler.schedule(&target, "clock", [&](float) { ticks += 10; }, 1.0, false);
    runFrames(scheduler, 30);
    // 10 means the new callback fired with the old one's 30 frames counted in; 0 would mean the
    // time started over, 1 that the old callback stayed.
    EXPECT_EQ(ticks, 10);
}

TEST(Scheduler, TimersFromPerFrameUpdatesCountThisFrameAndFromTimersTheNext) {
    Scheduler scheduler;
    int target = 0;
    int fromUpdate = 0;
    int fromTimer = 0;
    bool made = false;
    scheduler.scheduleUpdate(&target, [&](float) {
        // The update runs every frame but may create its timers only once.
        if (made) return;
        made = true;
        scheduler.schedule(&target, "u", [&](float) { ++fromUpdate; }, 0.1, false);
        scheduler.schedule(&target, "maker", [&](float) {
            scheduler.unschedule(&target, "maker");
            scheduler.schedule(&target, "t", [&](float) { ++fromTimer; }, 0.1, false);
        }, 0, false);
    }, false);
    // "u" counts frames 1 to 6 and fires on the sixth. "t" is made while the timers of frame 1
    // run, counts from frame 2 and fires on the seventh.
    runFrames(scheduler, 6);
    EXPECT_EQ(fromUpdate, 1);
    EXPECT_EQ(fromTimer, 0);
    runFrames(scheduler, 1);
    EXPECT_EQ(fromTimer, 1);
}

}  // namespace
