/*
 * Keeps one node's running actions and moves them on frame by frame. An entry sits out each
 * advance until arm has marked it, and is dropped once its action reports that it has finished.
 */
#include "engine/actions/ActionList.h"

#include <algorithm>

namespace engine {

template <class Predicate>
void ActionList::removeIf(Predicate matches) {
    // The mark outlives the erasure: an advance under way still holds the entry and learns from it
    // to stop.
    std::erase_if(entries_, [&](const Ref<Entry>& entry) { return entry->run.isRemoved = matches(*entry); });
}

void ActionList::add(Node& target, ActionRef action, int tag) {
    const auto entry = make<Entry>(Entry{std::move(action), {target}, tag});
    // Listed before it starts, so that a start which removes actions finds this one too.
    entries_.push_back(entry);
    entry->action->start(entry->run);
}

void ActionList::removeAll() {
    removeIf([](const Entry&) { return true; });
}

void ActionList::removeTagged(int tag) {
    removeIf([tag](const Entry& entry) { return entry.tag == tag; });
}

bool ActionList::hasTagged(int tag) const {
    return std::ranges::any_of(entries_, [tag](const Ref<Entry>& entry) { return entry->tag == tag; });
}

void ActionList::arm() {
    for (const auto& entry : entries_) entry->isArmed = true;
}

void ActionList::advance(double seconds) {
    // Over a copy, since an action may add and remove actions.
    for (const auto& entry : std::vector(entries_)) {
        if (!entry->isArmed || entry->run.isRemoved) continue;
        if (entry->action->advance(entry->run, seconds)) std::erase(entries_, entry);
    }
}

}  // namespace engine
