#pragma once

#include "bedroom/ArrangingView.h"
#include "platform_ext/SkeletonAnimation.h"

namespace game::bedroom {

/// The girl walks in with two teddies, which are taken from her arms and sat on the bed. An eager child may reach
/// for them before she has arrived.
class SeatTeddies : public ArrangingView {
public:
    explicit SeatTeddies(LevelLayer& level);

private:
    void bringGirl();
    /// Has the girl look about, unless she is busy.
    void char_Random_Anim();
    /// Shows that teddy, counted from 0, in her arms again.
    void showSlots(int teddy);

    void onPickedUp(const Piece& teddy) override;
    void onMissed(const Piece& teddy) override;

    SkeletonAnimation* girl_ = nullptr;
};

}  // namespace game::bedroom
