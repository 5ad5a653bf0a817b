#pragma once

#include <span>

#include "kitchen/Scenery.h"
#include "level/Coverage.h"
#include "level/RevealCanvas.h"
#include "level/ToolView.h"

namespace game::kitchen {

/// A tool that slides in from the right, is carried under the finger, and swings home when it is let go.
constexpr ToolSetup handTool(const char* picture, Vec2 home, ToolIdle idle, Vec2 anchor = {0.5f, 0.5f}) {
    return {.picture = picture,
            .home = home,
            .z = 3,
            .narrowing = 1,
            .anchor = anchor,
            .entry = {.from = {1500 - home.x, 0}, .wait = 1, .seconds = 1, .ease = Ease::BackInOut, .soundSeconds = {}},
            .idle = idle,
            .idling = ToolSetup::Idling::Always,
            .canBeCaught = false,
            .lift = Vec2{},
            .putBack = {.seconds = 0.5f, .ease = Ease::BackInOut, .lock = {}}};
}

/// A tool's idling: it turns so far to the left in the given time, and back.
template <int kDegrees, int kMilliseconds>
ActionRef toolRocking(const Node& /*tool*/) {
    constexpr float kSeconds = kMilliseconds / 1000.0f;
    return act::forever(act::rotateBy(kSeconds, -kDegrees), act::rotateBy(kSeconds, kDegrees));
}

constexpr ToolSoundSetup loopWhileHeld(const char* file) {
    return {.file = file, .playing = ToolSoundSetup::Playing::WhileHeld};
}

/// How a tool leaves when its work is done.
using ToolExit = ActionRef (*)(const Tool& tool);

ActionRef homeAndDropAt(const Tool& tool, float x);
ActionRef homeAndDrop(const Tool& tool);

/// What flies from a tool while it is held.
struct TrailSetup {
    const char* file;
    /// From the tool's position; for a trail that is part of the tool, from the lower left of its picture.
    Vec2 offset;
    int z = 4;
    bool isPartOfTool = false;
    /// Whether it starts afresh out of sight at each pick-up, or where the last stroke left it.
    bool isParkedAtPickUp = true;
};

struct StrokeSetup {
    ToolSetup tool;
    /// The tool stays behind while the finger would carry it to a position for which this is false.
    bool (*canGoTo)(Vec2 position) = nullptr;
    ToolSoundSetup sound;
    TrailSetup trail;
    Vec2 stampScale;
    float stampRotation;
    Vec2 workingEnd;  ///< where the stamp lands, from the tool's position
    std::span<const Vec2> checkpoints;
    CoverageRule::Order order = CoverageRule::Order::AllAtOnce;
    int framesOfContact = 1;
    ToolExit exit = homeAndDrop;
    float secondsToNextView = 3;
};

/// The kitchen's way of rubbing: the tool wipes an unbroken track, and the checkpoints under it count in every frame
/// for as long as it is held.
class StrokeView : public ToolView {
public:
    using ToolView::ToolView;

    void touchMoved(Vec2 point) override;

protected:
    /// Lays a copy of the pictures over everything added so far at z 2 or less, and brings in the tool.
    void rubAway(const std::vector<Node*>& before, const StrokeSetup& setup);
    [[nodiscard]] ParticleSystem& trail() const { return *trail_; }

    void onPickedUp(Vec2 finger) override;
    void onDragged(Vec2 /*finger*/) override {}
    void onLetGo() override;

    virtual void complete();

private:
    void soundPickUp() const override { audio().playEffect(kPickUpSound); }
    void addTrail();
    /// Lays out the checkpoints.
    void setDummyForRender();
    void strokeTo(Vec2 finger);
    void checkisViewDone();

    StrokeSetup setup_;
    RevealCanvas* canvas_ = nullptr;
    ParticleSystem* trail_ = nullptr;
    std::unique_ptr<Coverage> coverage_;
    Vec2 lastFinger_;
};

}  // namespace game::kitchen
