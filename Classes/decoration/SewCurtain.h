#pragma once

#include "decoration/ScissorsView.h"

// The curtain is made in three scenes: it is cut, and then tapped twice.
namespace game::decoration {

/// The values of `phase_4_check_certain_view`.
enum CurtainMode : int { kCutTheCloth, kAddRibbons, kTieBack };

class CutCurtain : public ScissorsView {
public:
    explicit CutCurtain(DecorationLayer& layer);

private:
    void onLetGo() override;
    void onCut() override { render_complated(); }
    /// Shows the two halves, and moves on to the ribbons.
    void render_complated();
};

/// A curtain under a pulsing ring, which takes one tap.
class TapCurtain : public View {
public:
    void touchBegan(Vec2 point) override;

protected:
    TapCurtain(DecorationLayer& layer, const char* picture, Vec2 place);

    virtual void onTapped() = 0;

private:
    Sprite* curtain_;
    Sprite* marker_;
};

class AddRibbons : public TapCurtain {
public:
    explicit AddRibbons(DecorationLayer& layer);

private:
    void onTapped() override;
};

class TieBack : public TapCurtain {
public:
    explicit TieBack(DecorationLayer& layer) : TapCurtain(layer, "Phase_4_Card_View_curtain_5.png", {551, 324}) {}

private:
    void onTapped() override;
};

}  // namespace game::decoration
