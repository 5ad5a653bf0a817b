#pragma once

#include "kitchen/StrokeView.h"

namespace game::kitchen {

/// The broken tiles come off in a fixed order: a spot counts only once all before it have.
class ScrapeTiles : public StrokeView {
public:
    explicit ScrapeTiles(LevelLayer& level);

private:
    void onDragged(Vec2 /*finger*/) override { scraping_.onRubbed(); }

    ToolSound scraping_;
};

}  // namespace game::kitchen
