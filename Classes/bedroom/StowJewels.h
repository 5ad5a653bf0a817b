#pragma once

#include "bedroom/TidyingView.h"

namespace game::bedroom {

/// Seven pieces of jewellery go from the dressing table into its drawer.
class StowJewels : public TidyingView {
public:
    explicit StowJewels(LevelLayer& level);

private:
    void onDropped(const Piece& jewel) override;

    Sprite* drawer_;
};

}  // namespace game::bedroom
