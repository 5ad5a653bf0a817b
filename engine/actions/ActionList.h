#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

constexpr int kNoTag = -1;

/// The actions that one node runs.
class ActionList {
public:
    void add(Node& target, ActionRef action, int tag);
    void removeAll();
    void removeTagged(int tag);

    [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] bool hasTagged(int tag) const;

    /// Lets the actions that are here now take part in the coming frame. Later ones wait for the next.
    void arm();
    void advance(double seconds);

private:
    struct Entry {
        ActionRef action;
        ActionRun run;
        int tag;
        bool isArmed = false;
    };

    template <class Predicate>
    void removeIf(Predicate matches);

    std::vector<Ref<Entry>> entries_;
};

}  // namespace engine
