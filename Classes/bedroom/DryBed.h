#pragma once

#include "level/RubbingView.h"

namespace game::bedroom {

/// A hair dryer blows the dust off the bed.
class DryBed : public RubbingView {
public:
    explicit DryBed(LevelLayer& level);

private:
    void onPickedUp(Vec2 finger) override;
    void onRubbed(bool isOnDirt) override;
    void onLetGo() override;
    void onCleaned() override { stopBlowing(); }
    void stopBlowing();

    ParticleSystem* air_;
};

}  // namespace game::bedroom
