#pragma once

#include "bathroom/Dog.h"
#include "level/Props.h"
#include "level/ToolView.h"

namespace game::bathroom {

/// The shower is carried over the dirty dog until it drips all over.
class ShowerDog : public ToolView {
public:
    explicit ShowerDog(LevelLayer& level);

    void touchBegan(Vec2 point) override;

private:
    void addBathWater();
    void onPickedUp(Vec2 finger) override;
    void onDragged(Vec2 finger) override;
    void onLetGo() override { park(arrow_); }
    void complete();

    Props props_;
    Dog* dog_ = nullptr;
    Sprite* arrow_ = nullptr;
    std::vector<Sprite*> dropsToCome_;
};

}  // namespace game::bathroom
