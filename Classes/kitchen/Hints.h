#pragma once

#include "level/LevelLayer.h"

namespace game::kitchen {

/// The hand that shows the way from a piece to its place, and the ring that marks the place while the piece is held.
class Hints {
public:
    explicit Hints(LevelLayer& level);

    /// The hand slides along the way again and again, each time after the delay.
    void ShowHint(Vec2 from, Vec2 to, float delay) const;
    void HideHint() const;
    /// The ring pulses at the place.
    void ShowTargerHint(Vec2 place) const;
    void HideRoundHint() const;

    Sprite* const HandHint;
    Sprite* const TargetRing;
};

}  // namespace game::kitchen
