#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// A round button that its screen tests touches against. It starts at scale 0, where nothing can hit it.
class MenuButton : public Sprite {
public:
    static constexpr float kLarge = 1.1f;

    /// The first and second place in the top left corner.
    static Vec2 corner();
    static Vec2 besideCorner();

    MenuButton(const std::string& picture, Vec2 position, float restScale = kLarge);

    /// Twirls into sight after a while.
    void spinIn() { run(intro()); }
    /// The same, and then calls for attention now and again.
    void spinInAndPulse() { run(act::sequence(intro(), pulse())); }
    /// Answers a tap.
    void pop() { run(swell(0.1f, 0.1f)); }
    void popAndPulse() { run(act::sequence(swell(0.1f, 0.1f), pulse())); }
    void grow() { run(swell(0.3f, 0.2f)); }
    void shrinkAway();

private:
    [[nodiscard]] float swollenScale() const { return restScale_ + 0.1f; }
    [[nodiscard]] ActionRef swell(float upSeconds, float backSeconds) const;
    [[nodiscard]] ActionRef intro() const;
    [[nodiscard]] ActionRef pulse() const;

    float restScale_;
};

}  // namespace game
