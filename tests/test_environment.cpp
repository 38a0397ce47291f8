// Every test process runs without a window or a sound device, and keeps its temporary files in
// a folder of its user's own: fixed names straight under /tmp would collide with another user's
// run (root's files cannot be replaced by anyone else). The folder stays enterable by every
// user, as the tests that run the game as `nobody` need.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const bool configured = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (const char* set = std::getenv("TEST_TMPDIR"); set && *set) return true;
    const char* base = std::getenv("TMPDIR");
    std::string dir =
        std::string(base && *base ? base : "/tmp") + "/aerolane-tests-" + std::to_string(geteuid());
    struct stat st {};
    if (mkdir(dir.c_str(), 0755) != 0 &&
        (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())) {
        std::fprintf(stderr, "tests: %s is not a folder of this user's; set TEST_TMPDIR\n",
                     dir.c_str());
        std::exit(2);
    }
    setenv("TEST_TMPDIR", (dir + "/").c_str(), 1);
    return true;
}();

}  // namespace
