#pragma once

#include "decoration/DecorationLayer.h"

namespace game {

/// A card is cut out, painted and glued, and gets its little house.
class Phase4CardView : public ChainedLayer<Phase4CardView> {
public:
    Phase4CardView();

    void navigate() override;

private:
    // The second, third and fourth stage begin.
    void render_complated();
    void render_complated_two();
    void render_complated_three();
};

}  // namespace game
