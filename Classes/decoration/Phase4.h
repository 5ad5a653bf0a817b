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

private:
    /// A second overlay over the hints, which the walls' bursts leave alone: they go to `phase_4`.
    ParticleSetup* particle_Overlay = nullptr;
};

}  // namespace game
