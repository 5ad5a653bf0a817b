#include "desktop/Notifier.h"

#include <libnotify/notify.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace desktop {

namespace {

/// How long the end of the game waits for the desktop to take what is still to be told.
constexpr auto kLastWords = std::chrono::milliseconds(1000);
constexpr const char* kNoTime = "the desktop did not take it in time";

}  // namespace

struct Notifier::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> waiting;
    std::optional<std::string> sending;                       // with the desktop now
    std::vector<std::pair<std::string, std::string>> untold;  // the text, and why it was not shown
    bool isEnding = false;
    bool isFinished = false;   // the sender has told all
    bool isAbandoned = false;  // the game has ended without the sender, and has logged what was not told
};

namespace {

/// The reason why the desktop took no notification, or nothing when it did.
std::optional<std::string> notify(const std::string& application, const std::string& text) {
    if (!notify_is_initted() && !notify_init(application.c_str())) return "the notification library cannot start";
    NotifyNotification* notification = notify_notification_new(application.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    const bool isShown = notify_notification_show(notification, &error) != 0;
    g_object_unref(notification);
    if (isShown) return std::nullopt;
    std::string reason = error != nullptr ? error->message : "no reason given";
    g_clear_error(&error);
    return reason;
}

/// Shares the queue, which outlives the notifier where the desktop keeps a call waiting past the end of the game.
void send(const std::string& application, const std::shared_ptr<Notifier::Queue>& queue) {
    std::unique_lock lock(queue->mutex);
    for (;;) {
        queue->changed.wait(lock, [&] { return queue->isEnding || !queue->waiting.empty(); });
        if (queue->waiting.empty()) break;
        const std::string text = std::move(queue->waiting.front());
        queue->waiting.pop_front();
        queue->sending = text;
        lock.unlock();
        auto reason = notify(application, text);
        lock.lock();
        if (queue->isAbandoned) return;
        queue->sending.reset();
        if (reason) queue->untold.emplace_back(text, std::move(*reason));
    }
    if (notify_is_initted()) notify_uninit();
    queue->isFinished = true;
    queue->changed.notify_all();
}

void logUntold(const std::vector<std::pair<std::string, std::string>>& untold) {
    for (const auto& [text, reason] : untold) {
        engine::logDebug("No notification: %s", engine::printable(reason).c_str());
        engine::logNotice("%s", engine::printable(text).c_str());
    }
}

}  // namespace

Notifier::~Notifier() {
    if (!sender_.joinable()) return;
    std::unique_lock lock(queue_->mutex);
    queue_->isEnding = true;
    queue_->changed.notify_all();
    // A desktop that holds a call unanswered would otherwise keep the game from ending for as long as its bus lets the
    // call wait, for each notification.
    const bool isFinished = queue_->changed.wait_for(lock, kLastWords, [&] { return queue_->isFinished; });
    if (!isFinished) {
        if (queue_->sending) queue_->untold.emplace_back(*queue_->sending, kNoTime);
        for (auto& text : queue_->waiting) queue_->untold.emplace_back(std::move(text), kNoTime);
        queue_->isAbandoned = true;
    }
    const auto untold = std::exchange(queue_->untold, {});
    lock.unlock();
    if (isFinished) {
        sender_.join();
    } else {
        sender_.detach();
    }
    logUntold(untold);
}

void Notifier::tell(const std::string& text) {
    if (!sender_.joinable()) {
        queue_ = std::make_shared<Queue>();
        sender_ = std::thread(send, application_, queue_);
    }
    {
        const std::scoped_lock lock(queue_->mutex);
        queue_->waiting.push_back(text);
    }
    queue_->changed.notify_all();
}

void Notifier::watch() {
    if (queue_ == nullptr) return;
    std::vector<std::pair<std::string, std::string>> untold;
    {
        const std::scoped_lock lock(queue_->mutex);
        untold.swap(queue_->untold);
    }
    logUntold(untold);
}

}  // namespace desktop
