#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

#include "support/TestHost.h"

namespace game::test {

/// Waits in real time until the condition holds. Returns false if it does not within half a minute.
bool eventually(const std::function<bool()>& condition);

/// A number from the kernel's status of a process, such as "VmRSS".
long statusOf(pid_t process, const std::string& field);

/// Another program, which is ended with this object if it still runs.
class Process {
public:
    explicit Process(std::vector<std::string> words);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for its end. Nothing if it goes on running, or dies of a signal.
    std::optional<int> exitStatus();
    /// Its standard output and standard error so far.
    [[nodiscard]] std::string output() const;
    [[nodiscard]] bool hasSaid(const std::string& text) const { return output().find(text) != std::string::npos; }
    [[nodiscard]] bool eventuallySays(const std::string& text) const;
    [[nodiscard]] pid_t id() const { return id_; }
    /// How often its main thread has gone to sleep.
    [[nodiscard]] long sleeps() const { return statusOf(id_, "voluntary_ctxt_switches"); }

private:
    ScratchFolder folder_;
    pid_t id_ = 0;
};

}  // namespace game::test
