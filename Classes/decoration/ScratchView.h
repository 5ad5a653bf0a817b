#pragma once

#include "decoration/DecorationLayer.h"
#include "level/Coverage.h"
#include "level/RevealCanvas.h"
#include "level/ToolView.h"

namespace game::decoration {

/// What follows a stage of a view.
using NextStage = std::function<void()>;

constexpr ToolSoundSetup rubSound(const char* file) {
    return {.file = file, .cooldown = 1.3f, .stopping = ToolSoundSetup::Stopping::ByItself};
}

constexpr ToolSoundSetup kPaintSound = rubSound("Color Paint.mp3");
constexpr ToolSoundSetup kGlueSound = rubSound("Glue Rub.mp3");

/// A brush's slow nod.
ActionRef brushWobble(const Node& brush);

/// A tool that springs in from the right at once, is carried right under the finger, and glides home.
ToolSetup craftTool(const char* picture, Vec2 home);

/// A round eraser that leaves an unbroken track.
constexpr EraseStamp eraser(Vec2 scale, std::optional<float> rotation = {}, const char* picture = "fire.png") {
    return {.picture = picture,
            .scale = scale,
            .blend = kEraseByAlpha,
            .placing = EraseStamp::Placing::AlongThePath,
            .rotation = rotation};
}

struct ScratchArea {
    Vec2 workingEnd;  ///< where the stamp lands, from the finger
    std::vector<Vec2> checkpoints;
    float checkpointScale = 2;
    std::optional<Vec2> marker;        ///< shown from the pick-up until the first move
    bool showsButtonsWhenDone = true;  ///< the progress layer's, which the moves have hidden
};

/// Painting, gluing and cutting: the tool erases an opaque copy of the "before" look until every checkpoint is counted.
class ScratchView : public ToolView {
protected:
    ScratchView(DecorationLayer& layer, const EraseStamp& stamp);

    /// Covers the view with its background and these pictures as they stand now, and starts counting afresh.
    void reset(std::vector<Node*> before, const ScratchArea& area);
    /// Lets go of the tool, which slides out to the right.
    void sendToolAway();

    void soundPickUp() const override { TapSound(); }
    void onPickedUp(Vec2 finger) override;
    void onDragged(Vec2 finger) override;
    void onLetGo() override { park(shine_); }

    /// Whether the tool is heard there.
    [[nodiscard]] virtual bool isAtWork(Vec2 /*finger*/) { return true; }
    /// Once for each checkpoint.
    virtual void onCounted(int /*counted*/) {}
    /// The whole "after" look is in sight already.
    virtual void onComplete() = 0;

    DecorationLayer& layer_;

private:
    void countCheckpoints();
    void complete();

    RevealCanvas* canvas_;
    Sprite* marker_;
    ParticleSystem* shine_;
    ScratchArea area_;
    std::unique_ptr<Coverage> coverage_;  // null once the area is done
    Vec2 previousPoint_;
};

}  // namespace game::decoration
