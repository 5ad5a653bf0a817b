#include "desktop/Notifier.h"

#include <libnotify/notify.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace desktop {

struct Notifier::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> waiting;
    std::vector<std::pair<std::string, std::string>> untold;  // the text, and why it was not shown
    bool isEnding = false;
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

void send(const std::string& application, Notifier::Queue& queue) {
    std::unique_lock lock(queue.mutex);
    for (;;) {
        queue.changed.wait(lock, [&] { return queue.isEnding || !queue.waiting.empty(); });
        if (queue.waiting.empty()) break;
        const std::string text = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        lock.unlock();
        auto reason = notify(application, text);
        lock.lock();
        if (reason) queue.untold.emplace_back(text, std::move(*reason));
    }
    if (notify_is_initted()) notify_uninit();
}

}  // namespace

Notifier::~Notifier() {
    if (!sender_.joinable()) return;
    {
        const std::scoped_lock lock(queue_->mutex);
        queue_->isEnding = true;
    }
    queue_->changed.notify_all();
    sender_.join();
}

void Notifier::tell(const std::string& text) {
    if (!sender_.joinable()) {
        queue_ = std::make_shared<Queue>();
        sender_ = std::thread(send, application_, std::ref(*queue_));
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
    for (const auto& [text, reason] : untold) {
        engine::logDebug("No notification: %s", reason.c_str());
        engine::logNotice("%s", engine::printable(text).c_str());
    }
}

}  // namespace desktop
