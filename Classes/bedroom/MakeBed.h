#pragma once

#include "bedroom/ArrangingView.h"

namespace game::bedroom {

/// Each of the two pillows goes to its side of the bed.
class LayPillows : public ArrangingView {
public:
    explicit LayPillows(LevelLayer& level);
};

/// The ticking clock goes onto the bedside table.
class StandClock : public ArrangingView {
public:
    explicit StandClock(LevelLayer& level);

    void touchMoved(Vec2 point) override;

private:
    void onPlaced(const Piece& clock) override;
    void onMissed(const Piece& clock) override;

    Sprite* shadow_ = nullptr;
};

}  // namespace game::bedroom
