// A page starts no programs: the browser's C library declares posix_spawnp
// but has none, and the desktop platform part, which the web part builds on,
// can ask for one. It is told what any system without the call tells it.
#include <errno.h>
#include <spawn.h>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const*, char* const*) {
    return ENOSYS;
}
