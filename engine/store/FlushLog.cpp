/*
 * Keeps batches of writes in an append-only file that is written through a shared memory map.
 * Reading decodes whole records from the start and reports how many bytes they take; open takes
 * such a length, cuts the file there and maps zeroed room behind it for append to fill. The end of
 * the records is not stored anywhere: decoding finds it where the next bytes no longer form a
 * record with a matching checksum. So the bytes behind size_ must stay zero, which open and
 * restart see to.
 */
#include "engine/store/FlushLog.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// A record: "F <count>", then " <key length>:<key>=<value>" for each write,
// then " #" and the checksum of everything before it in sixteen hex digits,
// and a line break. Keys are counted, not quoted, so they may hold anything.
constexpr char kRecordStart = 'F';
constexpr const char* kChecksumMark = " #";
constexpr std::size_t kChecksumDigits = 16;
// No key the game keeps comes near this; a longer one is damage.
constexpr std::size_t kLongestKey = 4096;
// A flush takes some 50 to 300 bytes: room for a long session's flushes.
constexpr std::size_t kFirstRoom = 64 * 1024;

// 64-bit FNV-1a. It detects damage such as a half-written record; changing it would make existing
// logs unreadable.
std::uint64_t checksum(const char* bytes, std::size_t size) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, so the sum
        // is the same on every platform.
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hexOf(std::uint64_t value) {
    char text[kChecksumDigits + 1];
    // Padded with zeros to a fixed width, because the reader compares exactly sixteen digits.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Reads the records of `bytes` one by one; each read either takes a whole
// record or leaves `at` where it was.
class RecordReader {
public:
    explicit RecordReader(const std::string& bytes) : bytes_(bytes) {}

    std::size_t at() const { return at_; }

    // Works on a copy of the position and a batch of its own; at_ and the caller's batch change
    // only once the line break has been read, so a torn record leaves both untouched.
    bool next(FlushLog::Batch& batch) {
        std::size_t cursor = at_;
        FlushLog::Batch read;
        std::size_t count = 0;
        if (!take(cursor, kRecordStart) || !take(cursor, ' ') || !number(cursor, count)) return false;
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t length = 0;
            int value = 0;
            // The cursor never passes the end, so the subtraction cannot wrap; comparing cursor +
            // length instead could overflow with a damaged length.
            if (!take(cursor, ' ') || !number(cursor, length) || length > kLongestKey || !take(cursor, ':') ||
                bytes_.size() - cursor < length) {
                return false;
            }
            std::string key = bytes_.substr(cursor, length);
            cursor += length;
            if (!take(cursor, '=') || !number(cursor, value)) return false;
            read[std::move(key)] = value;
        }
        const std::size_t checked = cursor;
        if (bytes_.compare(cursor, 2, kChecksumMark) != 0) return false;
        cursor += 2;
        if (bytes_.size() - cursor < kChecksumDigits + 1) return false;
        // Covers the record from its F up to, but not including, the checksum mark, the same bytes
        // encode sums.
        if (bytes_.compare(cursor, kChecksumDigits, hexOf(checksum(bytes_.data() + at_, checked - at_))) != 0) {
            return false;
        }
        cursor += kChecksumDigits;
        if (!take(cursor, '\n')) return false;
        at_ = cursor;
        batch = std::move(read);
        return true;
    }

private:
    bool take(std::size_t& cursor, char expected) const {
        if (cursor >= bytes_.size() || bytes_[cursor] != expected) return false;
        ++cursor;
        return true;
    }

    template <typename Number>
    bool number(std::size_t& cursor, Number& value) const {
        const char* first = bytes_.data() + cursor;
        const char* last = bytes_.data() + bytes_.size();
        // Accepts no leading space or plus sign, and a number too large for its type fails the
        // record. A minus sign passes only for signed types, so values may be negative but counts
        // and lengths may not.
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end == first) return false;
        cursor += static_cast<std::size_t>(end - first);
        return true;
    }

    const std::string& bytes_;
    std::size_t at_ = 0;
};

std::string systemReason() { return std::strerror(errno); }

}  // namespace

// A batch with gold = 5 becomes "F 1 4:gold=5", then the mark, sixteen digits and a line break.
// The key length counts bytes.
std::string FlushLog::encode(const Batch& batch) {
    std::string record = std::string(1, kRecordStart) + " " + std::to_string(batch.size());
    for (const auto& [key, value] : batch) {
        record += " " + std::to_string(key.size()) + ":" + key + "=" + std::to_string(value);
    }
    const std::string sum = hexOf(checksum(record.data(), record.size()));
    return record + kChecksumMark + sum + "\n";
}

// Stops at the first record that does not check out, even if whole ones follow, since nothing
// marks where the next would begin.
FlushLog::Contents FlushLog::decode(const std::string& bytes) {
    Contents contents;
    RecordReader reader(bytes);
    Batch batch;
    while (reader.next(batch)) contents.batches.push_back(std::move(batch));
    contents.recordBytes = reader.at();
    // The room after the records reads as zeros until a record takes it.
    const std::size_t lastWritten = bytes.find_last_not_of('\0');
    if (lastWritten != std::string::npos && lastWritten >= reader.at()) {
        // With 40 bytes of records and the last non-zero byte at index 49, 10 bytes are unread.
        contents.unreadBytes = lastWritten + 1 - reader.at();
    }
    return contents;
}

bool FlushLog::read(const std::string& path, Contents& contents, std::string& reason) {
    contents = Contents{};
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // A file that does not exist is an empty log, not a failure.
        if (access(path.c_str(), F_OK) != 0 && errno == ENOENT) return true;
        reason = "cannot read " + path + ": " + systemReason();
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        reason = "cannot read " + path;
        return false;
    }
    contents = decode(bytes);
    return true;
}

// keptBytes must be the length of the whole records, as decode reports in recordBytes: a smaller
// value cuts records off, and a larger one puts new records behind bytes the reader cannot pass.
bool FlushLog::open(const std::string& path, std::size_t keptBytes, std::string& reason) {
    close();
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        reason = "cannot open " + path + ": " + systemReason();
        return false;
    }
    // Whatever followed the whole records goes, so that new ones follow
    // them directly.
    if (ftruncate(descriptor_, static_cast<off_t>(keptBytes)) != 0) {
        reason = "cannot cut " + path + " to its whole records: " + systemReason();
        close();
        return false;
    }
    size_ = keptBytes;
    // Runs after the cut, so the room added behind the records reads as zeros.
    if (!mapRoom(std::max(kFirstRoom, 2 * keptBytes), reason)) {
        reason = path + ": " + reason;
        close();
        return false;
    }
    return true;
}

bool FlushLog::mapRoom(std::size_t capacity, std::string& reason) {
    // Allocated, not just sized: writing through the map into a page the
    // disk has no room for would kill the process.
    const int allocated = posix_fallocate(descriptor_, 0, static_cast<off_t>(capacity));
    // posix_fallocate returns its error number and does not set errno, hence strerror on the
    // result.
    if (allocated != 0) {
        reason = "cannot make room for the flushes: " + std::string(std::strerror(allocated));
        return false;
    }
    void* map = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor_, 0);
    if (map == MAP_FAILED) {
        reason = "cannot map the flushes: " + systemReason();
        return false;
    }
    // The old map goes only once the new one stands, so a failure to grow leaves the log usable as
    // it was.
    if (map_) munmap(map_, capacity_);
    map_ = static_cast<char*>(map);
    capacity_ = capacity;
    return true;
}

// Harmless on a closed log. The file keeps its records and the zeros behind them.
void FlushLog::close() {
    if (map_) munmap(map_, capacity_);
    if (descriptor_ >= 0) ::close(descriptor_);
    map_ = nullptr;
    descriptor_ = -1;
    capacity_ = 0;
    size_ = 0;
}

bool FlushLog::closeEmptied(std::string& reason) {
    const bool emptied = descriptor_ >= 0 && ftruncate(descriptor_, 0) == 0;
    // The reason is taken before close, whose system calls may overwrite errno.
    if (!emptied) reason = descriptor_ >= 0 ? systemReason() : "the log is not open";
    close();
    return emptied;
}

bool FlushLog::append(const Batch& batch, std::string& reason) {
    const std::string record = encode(batch);
    const std::size_t needed = size_ + record.size();
    // At least doubling keeps remapping rare: a full 64 KiB grows to 128 KiB. On a closed log
    // capacity_ is 0, so mapRoom runs on descriptor -1 and append fails with a reason.
    if (needed > capacity_ && !mapRoom(std::max(needed, 2 * capacity_), reason)) return false;
    // The map is shared, so the record outlives the process once copied, though nothing here
    // forces it to disk. A copy cut short fails the checksum when read.
    std::memcpy(map_ + size_, record.data(), record.size());
    size_ = needed;
    return true;
}

// Measured against the first room, 32 KiB of 64, and not against a capacity that has grown since.
bool FlushLog::isHalfFull() const { return size_ >= kFirstRoom / 2; }

void FlushLog::restart() {
    // Needs an open log. Without the zeros, old records behind a shorter new one could still be
    // read or count as unread bytes; beyond size_ the room is zero already.
    std::memset(map_, 0, size_);
    size_ = 0;
}

}  // namespace engine
