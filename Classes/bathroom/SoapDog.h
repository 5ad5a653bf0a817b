#pragma once

#include "level/Props.h"
#include "level/RubbingView.h"

namespace game::bathroom {

/// Rubbing takes the dirty dog away, and shows it covered in foam.
class SoapDog : public RubbingView {
public:
    explicit SoapDog(LevelLayer& level);

    void touchBegan(Vec2 point) override;

private:
    void onRubbed(bool isOnDirt) override;
    void onLetGo() override;
    void onCleaned() override { park(froth_); }

    Props props_;
    ParticleSystem* froth_;
};

}  // namespace game::bathroom
