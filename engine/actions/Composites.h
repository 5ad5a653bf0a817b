#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

/// Actions made of other actions.
namespace engine::act {

/// A repeat count from this one upwards never ends.
constexpr std::uint32_t kEndless = 4294967294;

ActionRef sequence(std::vector<ActionRef> steps);
/// Runs its parts together, for as long as the longest.
ActionRef spawn(std::vector<ActionRef> parts);
ActionRef repeat(std::uint32_t times, ActionRef round);

template <std::convertible_to<ActionRef>... Steps>
ActionRef sequence(Steps... steps) {
    return sequence(std::vector<ActionRef>{std::move(steps)...});
}

template <std::convertible_to<ActionRef>... Parts>
ActionRef spawn(Parts... parts) {
    return spawn(std::vector<ActionRef>{std::move(parts)...});
}

/// The steps one after another, again and again.
template <std::convertible_to<ActionRef>... Steps>
ActionRef forever(Steps... steps) {
    return repeat(kEndless, sequence(std::move(steps)...));
}

}  // namespace engine::act
