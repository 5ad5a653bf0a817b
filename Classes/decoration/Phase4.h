#pragma once

#include "decoration/DecorationLayer.h"

namespace game {

/// The decoration level opens with the painting of the walls.
class Phase4 : public ChainedLayer<Phase4> {
public:
    Phase4();

    void navigate() override;
    /// The walls have no sound of their own.
    void sound_main() const { Entry_Sound(); }
};

}  // namespace game
