#include "desktop/Viewer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace desktop {
namespace {

void reportNotShown(const std::filesystem::path& picture, const std::string& reason) {
    engine::reportBadFile(picture, "cannot be shown (" + reason + ")");
}

}  // namespace

bool Viewer::open(const std::filesystem::path& picture) {
    if (!engine::fileExists(picture)) {
        reportNotShown(picture, "there is no such file");
        return false;
    }
    // No shell reads the path, and an absolute one cannot pass for an option.
    std::string path = std::filesystem::absolute(picture);
    const std::array<char*, 3> words{program_.data(), path.data(), nullptr};
    // It gets standard input, output and error, and nothing else that the game or a library of its has open.
    posix_spawn_file_actions_t onlyStandard{};
    posix_spawn_file_actions_init(&onlyStandard);
    posix_spawn_file_actions_addclosefrom_np(&onlyStandard, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawnp(&process, program_.c_str(), &onlyStandard, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&onlyStandard);
    if (error != 0) {
        reportNotShown(picture, program_ + ": " + std::strerror(error));
        return false;
    }
    showings_.push_back({process, picture});
    return true;
}

bool Viewer::takeFailure() {
    bool hasFailed = false;
    std::erase_if(showings_, [&](const Showing& showing) {
        int status = 0;
        if (waitpid(showing.process, &status, WNOHANG) == 0) return false;
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            reportNotShown(showing.picture, program_ + " ended with status " + std::to_string(WEXITSTATUS(status)));
            hasFailed = true;
        }
        return true;
    });
    return hasFailed;
}

}  // namespace desktop
