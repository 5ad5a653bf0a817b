#pragma once

#include "decoration/DecorationLayer.h"

namespace game {

/// The curtain is made. Each new layer builds the step that `phase_4_check_certain_view` names.
class Phase4_certain_view : public ChainedLayer<Phase4_certain_view> {
public:
    Phase4_certain_view();

    void navigate() override;

private:
    int mode_;
};

}  // namespace game
