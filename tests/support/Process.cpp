/*
 * Starts a program with its output sent to a file in a scratch folder, and watches it by polling.
 * The output methods read that file afresh each time, so they work while the program runs and
 * after its end. An id of zero means that there is no child left to wait for or signal.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace game::test {

using engine::readFile;

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(2ms)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

long statusOf(pid_t process, const std::string& field) {
    const std::string status = readFile(format("/proc/%d/status", process)).value_or("");
    // With the line break in front, "voluntary_ctxt_switches" cannot match within
    // "nonvoluntary_ctxt_switches".
    const std::string label = "\n" + field + ":";
    return std::stol(status.substr(status.find(label) + label.size()));
}

Process::Process(std::vector<std::string> words) {
    // The extra element stays null and ends the argument list, as posix_spawnp requires.
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_.path() / "output").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // Comes after the opening, so that standard error joins the file and not the parent's output.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), words[0]);
}

Process::~Process() {
    if (id_ == 0) return;
    // The program may end in its own way first; only if it outlasts the wait in exitStatus is it
    // killed.
    kill(id_, SIGTERM);
    exitStatus();
    if (id_ != 0) kill(id_, SIGKILL);
}

std::optional<int> Process::exitStatus() {
    int status = 0;
    if (id_ == 0 || !eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) return std::nullopt;
    // Once reaped, the id may pass to another process, so it is forgotten; a second call returns
    // nothing.
    id_ = 0;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

std::string Process::output() const {
    return readFile(folder_.path() / "output").value_or("");
}

bool Process::eventuallySays(const std::string& text) const {
    return eventually([&] { return hasSaid(text); });
}

}  // namespace game::test
