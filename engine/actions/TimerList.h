#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

/// The timers of one node, each under a key of its own.
class TimerList {
public:
    /// Calls once after `delay`, and then every `interval` if there is one. A pending key keeps its timer.
    void add(std::string key, float delay, std::optional<float> interval, std::function<void()> callback);
    void remove(const std::string& key);
    void removeAll();
    [[nodiscard]] bool has(const std::string& key) const;

    /// Lets the timers that are here now count the coming frame. Later ones wait for the next.
    void arm();
    void advance(double seconds);

private:
    struct Timer {
        std::string key;
        double remaining;
        std::optional<float> interval;
        std::function<void()> callback;
        bool isArmed = false;
    };

    std::vector<Ref<Timer>> timers_;
};

}  // namespace engine
