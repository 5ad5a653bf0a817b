#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// Closes a round mask over the outgoing scene and opens it again over the incoming one.
class TransitionRoundFade : public Transition {
public:
    static constexpr int kMaskTag = static_cast<int>(0xFADEFADE);

    static Ref<TransitionRoundFade> create(float duration, Ref<Scene> incoming, Color color = kBlack);

    TransitionRoundFade(float duration, Ref<Scene> incoming, Color color);

    /// Kept with alpha 0, and never drawn.
    [[nodiscard]] Color color() const { return color_; }

    void onEnter(const Ref<Scene>& previous) override;
    void onExit() override;

private:
    Color color_;
};

}  // namespace game
