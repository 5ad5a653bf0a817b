#pragma once

#include "level/BubbleField.h"
#include "level/View.h"

namespace game {

struct PopBubblesSetup {
    void (*addScenery)(LevelLayer& level) = nullptr;
    BubbleSetup bubbles;
    const char* line;
    float lineSeconds;
};

/// A view that is done when its ten bubbles are popped.
class PopBubbles : public View {
public:
    PopBubbles(LevelLayer& level, const PopBubblesSetup& setup);

    void touchBegan(Vec2 point) override;

private:
    BubbleField bubbles_;
};

}  // namespace game
