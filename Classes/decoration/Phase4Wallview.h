#pragma once

#include "decoration/DecorationLayer.h"

namespace game {

/// The rails are glued on to the walls.
class Phase4Wallview : public ChainedLayer<Phase4Wallview> {
public:
    Phase4Wallview();

    void navigate() override;

private:
    /// Brings up the rails, once the glue is on.
    void render_one_completed();
};

}  // namespace game
