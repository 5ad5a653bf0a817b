#pragma once

#include "kitchen/StrokeView.h"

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

}  // namespace game::kitchen
