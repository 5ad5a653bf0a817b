#pragma once

#include "decoration/ScratchView.h"

namespace game::decoration {

/// Scissors that open and close by themselves, and snip for as long as they are held.
class ScissorsView : public ScratchView {
protected:
    ScissorsView(DecorationLayer& layer, const EraseStamp& stamp);

    /// Covers the line of the cut with a copy of the uncut picture.
    void cutOut(Sprite* uncut, Sprite* line, const ScratchArea& area);
    /// The uncut picture and the line are gone already.
    virtual void onCut() = 0;

private:
    /// Opens the scissors if they are closed, and closes them if they are open.
    void scieer_texture_change();
    void onComplete() override;

    Sprite* uncut_ = nullptr;
    Sprite* line_ = nullptr;
};

}  // namespace game::decoration
