#pragma once

#include "decoration/DecorationLayer.h"

namespace game {

/// The girl's interlude, which comes twice. `phase_4_char_view` tells which time it is.
class Phase4_Char_View : public ChainedLayer<Phase4_Char_View> {
public:
    Phase4_Char_View();

    void navigate() override { redirect_To_View(); }
    /// Fades to the armchair the first time, and to the furniture the second.
    void redirect_To_View();
    /// At even odds, the girl cheers once more.
    void char_Random_Anim();

private:
    Skeleton* girl_ = nullptr;
};

}  // namespace game
