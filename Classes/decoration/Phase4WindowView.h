#pragma once

#include "decoration/DecorationLayer.h"

namespace game {

/// The curtains are hung at the window.
class Phase4WindowView : public ChainedLayer<Phase4WindowView> {
public:
    Phase4WindowView();

    void navigate() override;
};

}  // namespace game
