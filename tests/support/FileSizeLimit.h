#pragma once

#include <sys/resource.h>

#include <csignal>

namespace game::test {

/// Enough for the settings, too little for a photo of a room.
constexpr rlim_t kRoomForSettings = 16 << 10;

/// While it lives, no file of the process can grow beyond so many bytes: a write that would make one larger fails, as
/// on a disk that is nearly full, and so does any write of a file of the game's that would be larger.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : oldAction_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldAction_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldAction_)(int);
};

}  // namespace game::test
