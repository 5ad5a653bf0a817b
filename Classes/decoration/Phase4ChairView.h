#pragma once

#include "decoration/DecorationLayer.h"

namespace game {

/// The old armchair is painted.
class Phase4ChairView : public ChainedLayer<Phase4ChairView> {
public:
    Phase4ChairView();

    void navigate() override;
};

}  // namespace game
