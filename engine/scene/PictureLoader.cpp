/*
 * Passes each picture from a queue to a loader thread and back. request() stores an entry and
 * queues its name and id; work() decodes with the lock released and stores the result;
 * finishDecoded() or finishNow() takes the entry out and runs the result on the calling thread.
 * mutex_ guards the entries, both queues and the stop flag, and a picture counts as pending
 * exactly as long as its entry exists.
 */
#include "engine/scene/PictureLoader.h"

#include <algorithm>
#include <utility>

namespace engine {

PictureLoader::PictureLoader(unsigned threads) {
    // Asking for 0 threads still starts one.
    for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
    std::map<std::string, Entry> dropped;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    // Destroyed here, on the main thread, after the last decode ended.
    dropped.swap(entries_);
}

void PictureLoader::request(const std::string& name, Decode decode) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (entries_.count(name) != 0) return;
        Entry& entry = entries_[name];
        // The id tells this request from an earlier one of the same name. After request, cancel
        // and request again the queue can hold ids 1 and 2 for the name; work() skips 1, since the
        // entry now has 2.
        entry.id = ++nextId_;
        entry.decode = std::move(decode);
        queue_.emplace_back(name, entry.id);
    }
    queued_.notify_one();
}

bool PictureLoader::isPending(const std::string& name) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return entries_.count(name) != 0;
}

bool PictureLoader::isIdle() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return entries_.empty();
}

std::set<std::string> PictureLoader::pendingNames() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::set<std::string> names;
    for (const auto& entry : entries_) names.insert(entry.first);
    return names;
}

void PictureLoader::cancel(const std::string& name) {
    // Declared before the lock, so the result is destroyed after the mutex is released.
    Finish dropped;
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) return;
    dropped = std::move(entry->second.result);
    entries_.erase(entry);
}

void PictureLoader::finishDecoded() {
    for (;;) {
        Finish decoded;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            auto entry = entries_.end();
            // finishedOrder_ can hold names whose entry was cancelled, finished by finishNow() or
            // requested anew; these are skipped until a decoded entry turns up or the list is
            // empty.
            while (!finishedOrder_.empty() && entry == entries_.end()) {
                entry = entries_.find(finishedOrder_.front());
                finishedOrder_.pop_front();
                if (entry != entries_.end() && entry->second.state != State::Decoded) entry = entries_.end();
            }
            if (entry == entries_.end()) return;
            decoded = takeLocked(entry);
        }
        // Runs unlocked, with the entry already gone, so the result may call the loader again,
        // even to request the same name.
        if (decoded) decoded();
    }
}

void PictureLoader::finishNow(const std::string& name) {
    Finish decoded;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        auto entry = entries_.find(name);
        if (entry == entries_.end()) return;
        if (entry->second.state == State::Queued) {
            Decode decode = std::move(entry->second.decode);
            entries_.erase(entry);
            queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                        [&name](const auto& queued) { return queued.first == name; }),
                         queue_.end());
            lock.unlock();
            decoded = decode();
        } else {
            const unsigned long long id = entry->second.id;
            // The wait lets go of the mutex, so the entry is looked up afresh at each wake and its
            // id compared.
            decoded_.wait(lock, [&] {
                entry = entries_.find(name);
                return entry == entries_.end() || entry->second.id != id || entry->second.state == State::Decoded;
            });
            if (entry == entries_.end() || entry->second.id != id) return;
            decoded = takeLocked(entry);
        }
    }
    if (decoded) decoded();
}

PictureLoader::Finish PictureLoader::takeLocked(std::map<std::string, Entry>::iterator entry) {
    Finish decoded = std::move(entry->second.result);
    entries_.erase(entry);
    return decoded;
}

void PictureLoader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping comes before the queue: requests not yet started are left undone.
        if (stopping_) return;
        const auto [name, id] = queue_.front();
        queue_.pop_front();
        auto entry = entries_.find(name);
        if (entry == entries_.end() || entry->second.id != id) continue;
        entry->second.state = State::Decoding;
        Decode decode = std::move(entry->second.decode);
        lock.unlock();
        Finish decoded = decode();
        lock.lock();
        // cancel() may have erased the entry during the decode, so the old iterator is not used.
        entry = entries_.find(name);
        if (entry != entries_.end() && entry->second.id == id) {
            entry->second.result = std::move(decoded);
            entry->second.state = State::Decoded;
            finishedOrder_.push_back(name);
        } else {
            // Let go meanwhile: its pixels are freed outside the lock.
            lock.unlock();
            decoded = nullptr;
            lock.lock();
        }
        decoded_.notify_all();
    }
}

}  // namespace engine
