#pragma once

#include "decoration/ScratchView.h"

namespace game::decoration {

/// The old armchair is painted new. The brush stays wherever it is let go.
class PaintChair : public ScratchView {
public:
    explicit PaintChair(DecorationLayer& layer);

private:
    void onLetGo() override;
    bool isAtWork(Vec2 /*finger*/) override { return oldChair_->meets(tool().sprite()); }
    void onCounted(int /*counted*/) override { park(hint_); }
    void onComplete() override;

    Sprite* oldChair_;
    Sprite* hint_;
};

}  // namespace game::decoration
