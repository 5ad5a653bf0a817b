#pragma once

#include "decoration/DecorationLayer.h"

namespace game {

/// The room is furnished and photographed. The level, and the game, end here.
class Phase4Dressup : public ChainedLayer<Phase4Dressup> {
public:
    Phase4Dressup();
};

}  // namespace game
