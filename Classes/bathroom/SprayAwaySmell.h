#pragma once

#include "level/ToolView.h"

namespace game::bathroom {

/// Seven clouds of smell fade a little with every move of the spray, wherever it is.
class SprayAwaySmell : public ToolView {
public:
    explicit SprayAwaySmell(LevelLayer& level);

private:
    void onPickedUp(Vec2 finger) override;
    void onDragged(Vec2 finger) override;
    void onLetGo() override;
    void setSmell(std::uint8_t opacity);
    void complete();

    std::vector<Sprite*> clouds_;
    std::uint8_t smell_ = 255;
    Sprite* arrow_ = nullptr;
    ParticleSystem* shine_ = nullptr;
    ParticleSystem* mist_ = nullptr;
};

}  // namespace game::bathroom
