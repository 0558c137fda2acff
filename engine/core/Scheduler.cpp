/*
 * Calls registered callbacks from two lists: updates, run on every frame pass, and timers, run
 * when their interval has built up. Both passes go through run(), which walks its list while
 * callbacks may change it. Removal therefore only marks an entry; the entry is erased by a sweep
 * once no run is under way. Lookups skip marked entries, so a target can register again at once.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

// Turns a float into the double its decimal form suggests: 0.1f widened directly is about
// 0.1000000015, but here "0.1" reads back as the same float, so 0.1 is returned. This keeps the
// float's rounding error from adding up in timers.
double Scheduler::secondsFromFloat(float seconds) {
    // The shortest decimal that reads back as the same float; nine digits
    // always do.
    constexpr int kMaxFloatDigits = 9;
    char text[32];
    for (int digits = 1; digits < kMaxFloatDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(seconds));
        if (std::strtof(text, nullptr) == seconds) return std::strtod(text, nullptr);
    }
    return static_cast<double>(seconds);
}

void Scheduler::scheduleUpdate(const void* target, Callback callback, bool paused) {
    if (Entry* existing = find(updates_, target, {})) {
        // A fresh shared pointer, not an assignment into the old function, because that function
        // may be the one now running. The existing entry keeps its paused state, and the argument
        // is ignored.
        existing->callback = std::make_shared<Callback>(std::move(callback));
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->callback = std::make_shared<Callback>(std::move(callback));
    entry->paused = paused;
    add(updates_, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (Entry* entry = find(updates_, target, {})) entry->removed = true;
    sweepIfIdle();
}

bool Scheduler::isUpdateScheduled(const void* target) const { return find(updates_, target, {}) != nullptr; }

void Scheduler::schedule(const void* target, const std::string& key, Callback callback, double interval,
                         bool paused) {
    // Rescheduling a live key changes the timer in place: the time already accumulated and the
    // paused state stay, so a shorter interval may fire on the next run.
    if (Entry* existing = find(timers_, target, key)) {
        existing->callback = std::make_shared<Callback>(std::move(callback));
        existing->interval = interval;
        // Undoes an earlier scheduleOnce() on the same key.
        existing->repeating = true;
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->key = key;
    entry->callback = std::make_shared<Callback>(std::move(callback));
    entry->interval = interval;
    entry->paused = paused;
    add(timers_, std::move(entry));
}

void Scheduler::scheduleOnce(const void* target, const std::string& key, Callback callback, double delay,
                             bool paused) {
    schedule(target, key, std::move(callback), delay, paused);
    // schedule() has just left a live entry under this key, so the lookup cannot return null.
    find(timers_, target, key)->repeating = false;
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Entry* entry = find(timers_, target, key)) entry->removed = true;
    sweepIfIdle();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return find(timers_, target, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (EntryList* list : {&updates_, &timers_}) {
        for (auto& entry : *list) {
            if (entry->target == target) entry->removed = true;
        }
    }
    sweepIfIdle();
}

void Scheduler::unscheduleAll() {
    for (EntryList* list : {&updates_, &timers_}) {
        for (auto& entry : *list) entry->removed = true;
    }
    sweepIfIdle();
}

// Affects only entries that exist now; one added later brings its own flag. Paused timers keep
// their accumulated time, since run() passes over them.
void Scheduler::pauseTarget(const void* target) {
    for (EntryList* list : {&updates_, &timers_}) {
        for (auto& entry : *list) {
            if (entry->target == target) entry->paused = true;
        }
    }
}

void Scheduler::resumeTarget(const void* target) {
    for (EntryList* list : {&updates_, &timers_}) {
        for (auto& entry : *list) {
            if (entry->target == target) entry->paused = false;
        }
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    for (const EntryList* list : {&updates_, &timers_}) {
        for (const auto& entry : *list) {
            // The first live entry answers for the target, updates before timers; a target with no
            // entries counts as not paused.
            if (entry->target == target && !entry->removed) return entry->paused;
        }
    }
    return false;
}

void Scheduler::runFrameUpdates(double dt) { run(updates_, &Scheduler::invoke, dt); }

void Scheduler::runTimers(double dt) { run(timers_, &Scheduler::runTimer, dt); }

void Scheduler::run(EntryList& list, void (Scheduler::*runEntry)(Entry&, double), double dt) {
    ++runCount_;
    running_ = true;
    // By index: callbacks may append entries, which wait for the next run.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The reference stays valid when a callback appends, because the vector holds pointers and
        // the entries themselves do not move.
        Entry& entry = *list[i];
        // The run number is shared by both lists, so a timer added during the update pass is not
        // held back from a timer pass that follows.
        if (entry.removed || entry.paused || entry.addedDuringRun == runCount_) continue;
        (this->*runEntry)(entry, dt);
    }
    running_ = false;
    sweep(list);
}

void Scheduler::invoke(Entry& entry, double seconds) {
    // Held for the call: the callback may replace or remove its own entry.
    const std::shared_ptr<Callback> callback = entry.callback;
    (*callback)(static_cast<float>(seconds));
}

void Scheduler::runTimer(Entry& entry, double dt) {
    entry.accumulated += dt;
    if (entry.interval <= 0) {
        // A timer without a positive interval fires once per run with the frame time. Clearing the
        // sum lets a callback that sets a real interval start from zero.
        entry.accumulated = 0;
        if (!entry.repeating) entry.removed = true;
        invoke(entry, dt);
        return;
    }
    // A long frame may owe several ticks; each is a whole interval. The entry
    // is re-read after every call, which may have removed, paused or retimed it.
    while (!entry.removed && !entry.paused && entry.interval > 0 &&
           entry.accumulated >= entry.interval - kIntervalTolerance) {
        const double elapsed = entry.interval;
        // Subtracting keeps the remainder for later frames: ignoring the tolerance, an interval of
        // 0.5 and a frame of 1.2 fire twice and leave 0.2. The tolerance lets a sum that rounding
        // left just short still fire.
        entry.accumulated -= elapsed;
        // Marked before the call, so a one-shot callback that schedules its own key again gets a
        // new entry instead of reviving this one. It also ends the loop after one tick, however
        // many are owed.
        if (!entry.repeating) entry.removed = true;
        invoke(entry, elapsed);
    }
}

void Scheduler::add(EntryList& list, std::unique_ptr<Entry> entry) {
    entry->addedDuringRun = running_ ? runCount_ : 0;
    list.push_back(std::move(entry));
}

Scheduler::Entry* Scheduler::find(const EntryList& list, const void* target, const std::string& key) const {
    for (const auto& entry : list) {
        if (!entry->removed && entry->target == target && entry->key == key) return entry.get();
    }
    return nullptr;
}

void Scheduler::sweepIfIdle() {
    // Erasing during a run would shift the indexes run() is walking and free the entry whose
    // callback is executing.
    if (running_) return;
    sweep(updates_);
    sweep(timers_);
}

void Scheduler::sweep(EntryList& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const std::unique_ptr<Entry>& entry) { return entry->removed; }),
               list.end());
}

}  // namespace engine
