#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// A node without a picture that carries part of what a screen has planned: timers, and actions that call back.
/// Taking it out of the tree ends them all at once, and silencing its screen ends them too.
class Plans : public Node {
public:
    /// For an action or a timer of another node: the call does nothing once these plans are out of the tree.
    [[nodiscard]] std::function<void()> guard(std::function<void()> call);
};

}  // namespace game
