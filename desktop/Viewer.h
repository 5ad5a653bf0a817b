#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace desktop {

/// Hands pictures to another program, which the game does not wait for and which may outlive it.
class Viewer {
public:
    explicit Viewer(std::string program) : program_(std::move(program)) {}

    /// Logs the reason of a failure.
    [[nodiscard]] bool open(const std::filesystem::path& picture);
    /// Whether one that did start has given up since the last call. That is logged too.
    [[nodiscard]] bool takeFailure();

private:
    struct Showing {
        pid_t process;
        std::filesystem::path picture;
    };

    std::string program_;
    std::vector<Showing> showings_;
};

}  // namespace desktop
