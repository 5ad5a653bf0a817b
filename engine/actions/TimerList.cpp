/*
 * Counts down one node's timers and calls them when they are due. A timer stands still until arm
 * has marked it. Since timers are shared objects, a callback can change the list while advance
 * walks its copy.
 */
#include "engine/actions/TimerList.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace engine {

void TimerList::add(std::string key, float delay, std::optional<float> interval, std::function<void()> callback) {
    if (has(key)) return;
    timers_.push_back(make<Timer>(Timer{std::move(key), static_cast<double>(delay), interval, std::move(callback)}));
}

void TimerList::remove(const std::string& key) {
    std::erase_if(timers_, [&](const Ref<Timer>& timer) { return timer->key == key; });
}

void TimerList::removeAll() {
    timers_.clear();
}

bool TimerList::has(const std::string& key) const {
    return std::ranges::any_of(timers_, [&](const Ref<Timer>& timer) { return timer->key == key; });
}

void TimerList::arm() {
    for (const auto& timer : timers_) timer->isArmed = true;
}

void TimerList::advance(double seconds) {
    // Over a copy, since a callback may add and remove timers, its own included.
    for (const auto& timer : std::vector(timers_)) {
        // An earlier callback in this frame may have removed the timer.
        if (!timer->isArmed || std::ranges::find(timers_, timer) == timers_.end()) continue;
        timer->remaining -= seconds;
        if (timer->remaining > kTimeTolerance) continue;
        if (timer->interval) {
            // Lateness is carried over: 0.25 late on an interval of 1 leaves 0.75. Stopping at 0
            // allows one call a frame.
            timer->remaining = std::max(timer->remaining + static_cast<double>(*timer->interval), 0.0);
        } else {
            // Erased before the call, so that the callback can add the same key again.
            std::erase(timers_, timer);
        }
        timer->callback();
    }
}

}  // namespace engine
