#pragma once

#include "level/RubbingView.h"

// The floor is vacuumed, and the wall is mended and painted.
namespace game::bedroom {

struct Chore {
    /// Adds the room as it is to look afterwards, and returns the pictures of how it looks before.
    std::vector<Node*> (*addScenery)(LevelLayer& level);
    RubbingSetup work;
    const char* line;
    float lineSeconds;
    float lineDelay = 0.7f;
};

extern const Chore kVacuumFloor;
extern const Chore kFillCrack;
extern const Chore kPaintWall;
extern const Chore kPaintPatterns;

class DoChore : public RubbingView {
public:
    DoChore(LevelLayer& level, const Chore& chore);
};

/// Glitter streams from the can, and stays on the wall's patterns.
class SprayShine : public DoChore {
public:
    explicit SprayShine(LevelLayer& level);

private:
    void onCleaned() override;

    ParticleSystem* glitter_;
};

}  // namespace game::bedroom
