#pragma once

#include <span>

#include "kitchen/CarryView.h"
#include "kitchen/Hints.h"

namespace game::kitchen {

struct PutAwaySetup {
    struct Thing {
        Vec2 start;
        Vec2 place;
        int zInPlace;
        std::optional<int> zAfterMiss;
        float globalZAfterMiss = 0;
    };

    /// Adds the room and narrows the layer. Returns the picture that a thing must meet, if there is one.
    Sprite* (*addScenery)(LevelLayer& level);
    const char* pictures;  ///< with "%d" for the thing's number, from 1
    std::span<const Thing> things;
    Vec2 target;      ///< where the hints lead
    Rect fingerArea;  ///< without a picture to meet, the finger must be lifted in here
    float secondsToPlace;
    Ease easeToPlace = Ease::Linear;
    float secondsToNextView;
    const char* line;
    float lineSeconds;
};

extern const PutAwaySetup kOntoTheTray;
extern const PutAwaySetup kIntoTheSink;

/// Things that stand about are all carried to one target, where each has its own place.
class PutAway : public CarryView {
public:
    PutAway(LevelLayer& level, const PutAwaySetup& setup);

private:
    void onTaken(const Piece& piece) override;
    bool land(const Piece& piece, Vec2 finger) override;
    void onMissed(const Piece& piece) override;
    [[nodiscard]] const PutAwaySetup::Thing& thingOf(const Piece& piece) const;

    const PutAwaySetup& setup_;
    Hints hints_;
    Sprite* catcher_;
};

}  // namespace game::kitchen
