#pragma once

#include "decoration/PlacingView.h"

namespace game::decoration {

/// Two wooden rails rise one after the other, and are put on the glue.
class FitRails : public PlacingView {
public:
    explicit FitRails(DecorationLayer& layer);

private:
    void offerNextRail(float delay);
    [[nodiscard]] bool hasArrived(const Piece& piece) const override;
    void onPlaced(const Piece& piece) override;

    Sprite* marker_;
};

}  // namespace game::decoration
