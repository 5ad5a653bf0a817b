#pragma once

#include "decoration/PlacingView.h"
#include "decoration/ScissorsView.h"

// The card is made in four stages.
namespace game::decoration {

class CutCard : public ScissorsView {
public:
    CutCard(DecorationLayer& layer, NextStage next);

private:
    void onCut() override { next_(); }

    NextStage next_;
};

class PaintCard : public ScratchView {
public:
    PaintCard(DecorationLayer& layer, NextStage next);

private:
    /// Covers the painted card with the blank one.
    void reset_2();
    void onComplete() override;

    NextStage next_;
    Sprite* blank_;
    Sprite* painted_;
};

class GlueCard : public ScratchView {
public:
    GlueCard(DecorationLayer& layer, NextStage next);

private:
    /// Covers the glue with the card.
    void reset_3();
    void onCounted(int counted) override { logDebug("count_dummy===%d", counted); }
    void onComplete() override;

    NextStage next_;
    Sprite* card_;
    Sprite* glue_;
};

/// The little house goes on the glue.
class PlaceHouse : public PlacingView {
public:
    explicit PlaceHouse(DecorationLayer& layer);

private:
    void onPickedUp() override;
    [[nodiscard]] bool hasArrived(const Piece& piece) const override;
    void onPlaced(const Piece& piece) override;

    Sprite* marker_;
};

}  // namespace game::decoration
