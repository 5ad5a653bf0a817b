#pragma once

#include "kitchen/CarryView.h"
#include "kitchen/StrokeView.h"

// The wall over the stove is mended in three steps.
namespace game::kitchen {

/// The broken tiles come off in a fixed order. A shard sticks to each spot until its turn has come, and the one
/// whose turn it is wobbles, so the wall never looks done before it is.
class ScrapeTiles : public StrokeView {
public:
    explicit ScrapeTiles(LevelLayer& level);

private:
    void onDragged(Vec2 /*finger*/) override { scraping_.onRubbed(); }
    void onCounted(int checkpoints) override;

    ToolSound scraping_;
    std::vector<Sprite*> shards_;
    int fallen_ = 0;
};

class SpreadGlue : public StrokeView {
public:
    explicit SpreadGlue(LevelLayer& level);
};

/// Any of the three tiles fits any of the three gaps.
class LayTiles : public CarryView {
public:
    explicit LayTiles(LevelLayer& level);

private:
    struct Gap {
        Rect catchment;
        Vec2 tilePlace;
        Sprite* marker;
    };

    bool land(const Piece& tile, Vec2 finger) override;

    std::vector<Gap> gaps_;
};

}  // namespace game::kitchen
