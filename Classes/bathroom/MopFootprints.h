/*
 * Declares the mopping view, which keeps the room so that touches can reach it.
 */
#pragma once

#include "bathroom/MessyRoom.h"
#include "level/RubbingView.h"

namespace game::bathroom {

class MopFootprints : public RubbingView {
public:
    explicit MopFootprints(LevelLayer& level);

    void touchBegan(Vec2 point) override;

private:
    MessyRoom room_;
};

}  // namespace game::bathroom
