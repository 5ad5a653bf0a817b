#pragma once

#include "decoration/ScratchView.h"

namespace game::decoration {

/// Glue is drawn along the two blinking lines on the walls.
class GlueWall : public ScratchView {
public:
    GlueWall(DecorationLayer& layer, NextStage next);

private:
    /// Squeezes the bottle, or lets it swell again.
    static void tool_texture_change(Sprite& bottle);
    void onPickedUp(Vec2 finger) override;
    bool isAtWork(Vec2 finger) override;
    void onComplete() override;

    NextStage next_;
    std::vector<Sprite*> hints_;
};

}  // namespace game::decoration
