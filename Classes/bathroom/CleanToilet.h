#pragma once

#include "level/RubbingView.h"

namespace game::bathroom {

constexpr Vec2 kToiletPlace{525, 385};
constexpr Vec2 kBowlPlace{520, 190};

/// The wall, and what stands left and right of the toilet. Returns the stand on the right.
Sprite* addToiletCorner(LevelLayer& level);

/// The cleaner runs over the dirty toilet wherever the bottle is carried.
class PourCleaner : public RubbingView {
public:
    explicit PourCleaner(LevelLayer& level);

private:
    void onCleaned() override { stream_->stop(); }

    ParticleSystem* stream_ = nullptr;
};

class ScrubToilet : public RubbingView {
public:
    explicit ScrubToilet(LevelLayer& level);

private:
    void onPickedUp(Vec2 finger) override;
};

}  // namespace game::bathroom
