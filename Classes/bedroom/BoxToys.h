#pragma once

#include "bedroom/TidyingView.h"

namespace game::bedroom {

/// Six toys are carried to the toy box, and jump in.
class BoxToys : public TidyingView {
public:
    explicit BoxToys(LevelLayer& level);

private:
    void onPickedUp(const Piece& toy) override;
    void onDropped(const Piece& toy) override;

    Sprite* marker_;
};

}  // namespace game::bedroom
