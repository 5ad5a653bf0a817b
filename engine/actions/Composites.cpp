/*
 * Builds actions out of other actions and passes the same run down to each of them. Time that a
 * finished child leaves over flows on to the next child or back to the caller, so chains keep
 * exact time whatever the frame length. After every child call that may have removed the run, its
 * mark is looked at before another child is touched.
 */
#include "engine/actions/Composites.h"

#include <algorithm>
#include <utility>

namespace engine::act {
namespace {

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionRef> steps) : steps_(std::move(steps)) {}

    void start(ActionRun& run) override {
        current_ = 0;
        if (!steps_.empty()) steps_.front()->start(run);
    }

    std::optional<double> advance(ActionRun& run, double seconds) override {
        // One frame can finish several steps. With steps of 0.5 and 1 second, a frame of 0.7 ends
        // the first and gives the remaining 0.2 to the second. An empty sequence returns all its
        // time at once.
        while (current_ < steps_.size() && !run.isRemoved) {
            const auto left = steps_[current_]->advance(run, seconds);
            if (!left) return std::nullopt;
            seconds = *left;
            if (++current_ < steps_.size() && !run.isRemoved) steps_[current_]->start(run);
        }
        return seconds;
    }

private:
    std::vector<ActionRef> steps_;
    std::size_t current_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionRef> parts) : parts_(std::move(parts)) {}

    void start(ActionRun& run) override {
        // A fresh copy for each running, since advance empties it as the parts finish.
        unfinished_ = parts_;
        for (const auto& part : parts_) {
            if (!run.isRemoved) part->start(run);
        }
    }

    std::optional<double> advance(ActionRun& run, double seconds) override {
        // The part that ends last leaves the least. Parts of 0.25 and 0.5 seconds in a frame of 1
        // leave 0.75 and 0.5, so 0.5 is passed on.
        double leastLeft = seconds;
        for (auto& part : unfinished_) {
            if (run.isRemoved) break;
            if (const auto left = part->advance(run, seconds)) {
                leastLeft = std::min(leastLeft, *left);
                // Just blanked here, because erasing would upset the loop.
                part = nullptr;
            }
        }
        std::erase(unfinished_, nullptr);
        return unfinished_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<ActionRef> parts_;
    std::vector<ActionRef> unfinished_;
};

class Repeat final : public Action {
public:
    Repeat(std::uint32_t times, ActionRef round) : times_(times), round_(std::move(round)) {}

    void start(ActionRun& run) override {
        done_ = 0;
        isBetweenRounds_ = false;
        if (times_ > 0) round_->start(run);
    }

    std::optional<double> advance(ActionRun& run, double seconds) override {
        // Makes up for the start that an endless, instant round put off in the frame before.
        if (std::exchange(isBetweenRounds_, false)) round_->start(run);
        while (done_ < times_ && !run.isRemoved) {
            const auto left = round_->advance(run, seconds);
            if (!left) return std::nullopt;
            // Endless rounds are not counted, so done_ stays at 0 and the loop condition holds.
            if (times_ < kEndless) {
                ++done_;
            } else if (*left >= seconds) {
                // An endless round that takes no time runs once a frame, or the frame would never end.
                isBetweenRounds_ = true;
                return std::nullopt;
            }
            seconds = *left;
            if (done_ < times_ && !run.isRemoved) round_->start(run);
        }
        return seconds;
    }

private:
    std::uint32_t times_;
    ActionRef round_;
    std::uint32_t done_ = 0;
    bool isBetweenRounds_ = false;
};

}  // namespace

ActionRef sequence(std::vector<ActionRef> steps) {
    return make<Sequence>(std::move(steps));
}

ActionRef spawn(std::vector<ActionRef> parts) {
    return make<Spawn>(std::move(parts));
}

ActionRef repeat(std::uint32_t times, ActionRef round) {
    return make<Repeat>(times, std::move(round));
}

}  // namespace engine::act
