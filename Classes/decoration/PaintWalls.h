#pragma once

#include "decoration/ScratchView.h"

namespace game::decoration {

/// The left wall is painted, and then, with the brush turned round, the right one.
class PaintWalls : public ScratchView {
public:
    explicit PaintWalls(DecorationLayer& layer);

private:
    void onPickedUp(Vec2 finger) override;
    void onLetGo() override;
    bool isAtWork(Vec2 finger) override;
    void onComplete() override;
    /// Sets up the right wall.
    void render_one_completed();

    std::vector<Node*> unpainted_;
    Sprite* leftWall_;             // painted
    Sprite* rightWall_ = nullptr;  // painted, once it is begun
    bool isOnRightWall_ = false;
};

}  // namespace game::decoration
