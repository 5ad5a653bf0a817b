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
    /// The next turn of the timer closes the scissors, whatever they show now.
    void restartSnipping() { isClosed_ = false; }

private:
    /// Closes the scissors if the timer left them open, and opens them if it left them closed.
    void scieer_texture_change();
    void onComplete() override;

    Sprite* uncut_ = nullptr;
    Sprite* line_ = nullptr;
    bool isClosed_ = false;  // the timer's phase
};

}  // namespace game::decoration
