#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Per-frame updates, repeating timers and one-shot delayed calls, each owned
// by a target (any object, usually a node) and named by a key.
//
// A repeating timer accumulates frame time in double and fires each time the
// total reaches its interval (less 1e-6 s, so sums of 1/60 s steps that land a
// hair short still count); it passes the interval as the elapsed time and
// keeps the remainder, so over any stretch it fires exactly as often as whole
// intervals fit. An interval of zero or less fires every frame with the frame
// time. A one-shot works the same and is removed after firing.
//
// Callbacks may schedule, unschedule (their own timer included), pause or
// destroy their target: removed entries are only marked while a run is under
// way and swept out after it, and the callback being run is held for the
// length of its call. A timer scheduled during the timer run starts counting
// next frame; one scheduled during the per-frame updates counts this frame.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    // Slack on the interval test, in seconds.
    static constexpr double kIntervalTolerance = 1e-6;

    // The double a float number of seconds was written as: 0.1f gives 0.1,
    // not 0.100000001490116. A timer of 0.1f would otherwise lose 1.5e-9 s a
    // tick against 1/60 s frames and, after some minutes, tick a frame late.
    static double secondsFromFloat(float seconds);

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One per-frame update per target; scheduling it again replaces the
    // callback. `paused` is the state the new entry starts in.
    void scheduleUpdate(const void* target, Callback callback, bool paused);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Scheduling a key the target already has keeps its accumulated time and
    // takes the new interval and callback.
    void schedule(const void* target, const std::string& key, Callback callback, double interval, bool paused);
    void scheduleOnce(const void* target, const std::string& key, Callback callback, double delay, bool paused);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;

    // Timers and the per-frame update of the target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Frame steps 4 and 5.
    void runFrameUpdates(double dt);
    void runTimers(double dt);

private:
    struct Entry {
        const void* target = nullptr;
        std::string key;
        std::shared_ptr<Callback> callback;
        double interval = 0;
        double accumulated = 0;
        bool repeating = true;
        bool paused = false;
        bool removed = false;
        // Skipped by the run that was under way when it was added.
        unsigned long long addedDuringRun = 0;
    };
    using EntryList = std::vector<std::unique_ptr<Entry>>;

    void add(EntryList& list, std::unique_ptr<Entry> entry);
    Entry* find(const EntryList& list, const void* target, const std::string& key) const;
    // Erases removed entries unless a run is iterating the lists.
    void sweepIfIdle();
    void run(EntryList& list, void (Scheduler::*runEntry)(Entry&, double), double dt);
    void invoke(Entry& entry, double seconds);
    void runTimer(Entry& entry, double dt);
    void sweep(EntryList& list);

    EntryList updates_;
    EntryList timers_;
    // Counts runs; an entry added while run N is under way carries N.
    unsigned long long runCount_ = 0;
    bool running_ = false;
};

}  // namespace engine
