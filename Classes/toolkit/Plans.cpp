/*
 * Wraps a callback so that it runs only while its Plans node has a parent.
 */
#include "toolkit/Plans.h"

namespace game {

std::function<void()> Plans::guard(std::function<void()> call) {
    return [plans = weak_from_this(), call = std::move(call)] {
        if (const auto node = plans.lock(); node != nullptr && node->parent() != nullptr) call();
    };
}

}  // namespace game
