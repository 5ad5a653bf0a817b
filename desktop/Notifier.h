#pragma once

#include <memory>
#include <string>
#include <thread>

namespace desktop {

/// Tells the player what went well without stopping the game: in a notification of the desktop, where one is offered,
/// else in the log. A notification takes a moment, and one that the desktop is slow to take never holds up a frame,
/// nor the end of the game for more than a moment.
class Notifier {
public:
    explicit Notifier(std::string application) : application_(std::move(application)) {}
    /// Waits a moment for what is still to be told, then logs what the desktop has not taken.
    ~Notifier();
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    /// Returns at once.
    void tell(const std::string& text);
    /// Once a frame: logs what no notification could carry since the last call.
    void watch();

    struct Queue;

private:
    std::string application_;
    std::shared_ptr<Queue> queue_;
    std::thread sender_;  // started with the first notification
};

}  // namespace desktop
