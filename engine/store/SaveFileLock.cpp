#include "engine/store/SaveFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

SaveFileLock::Outcome SaveFileLock::acquire(const std::string& savePath, std::string& reason) {
    release();
    const std::string path = lockPathFor(savePath);
    // O_NOFOLLOW: a link planted under the lock's name must not make the game
    // create or lock some other file.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) {
        reason = path + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    // flock, not fcntl: SQLite's fcntl locks on the save itself are not
    // touched, and this lock belongs to this open file, so a second store in
    // the same process is kept off as well.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) return Outcome::InUse;
        reason = path + ": " + std::strerror(error);
        return Outcome::Failed;
    }
    descriptor_ = descriptor;
    return Outcome::Held;
}

void SaveFileLock::release() {
    if (descriptor_ < 0) return;
    ::close(descriptor_);
    descriptor_ = -1;
}

}  // namespace engine
