#pragma once

#include "level/Coverage.h"
#include "level/RevealCanvas.h"
#include "level/ToolView.h"

namespace game {

/// The arrow that points at the work when the tool is picked up, until the child has got the idea.
struct GuideSetup {
    Vec2 at;
    int untilCounted = 10;
    bool yieldsToTool = false;  ///< it goes when the tool's box reaches it, not only the stamp's
};

struct RubbingSetup {
    ToolSetup tool;
    ToolSoundSetup sound;
    EraseStamp stamp;
    Vec2 workingEnd;                   ///< where the stamp lands, from the tool's position
    std::optional<Vec2> stampWaitsAt;  ///< from a pick-up to the first stroke, if not at the working end
    std::optional<Vec2> sparkles;      ///< from the tool's position, if not where the stamp lands
    std::vector<Grid> checkpoints;
    CoverageRule coverage;
    GuideSetup guide;
    Vec2 burst;
};

/// A tool is rubbed over a canvas, with sparkles and one word of praise on the way, until every checkpoint is counted.
class RubbingView : public ToolView {
public:
    using ToolView::ToolView;

protected:
    /// Lays a copy of the pictures over everything added so far at z 1 or less, and brings in the tool.
    void rubAway(const std::vector<Node*>& before, const RubbingSetup& setup);
    /// Keeps sparkles and sound to where the stamp meets this picture.
    void setDirt(const Node* dirt) { dirt_ = dirt; }
    [[nodiscard]] Sprite& stamp() const { return canvas_->stamp(); }

    void onPickedUp(Vec2 finger) override;
    void onDragged(Vec2 finger) override;
    void onLetGo() override;

    /// On every move. By default it sounds the tool while that is on the dirt.
    virtual void onRubbed(bool isOnDirt);
    virtual void onCleaned() {}

private:
    [[nodiscard]] Vec2 workingEnd() { return tool().position() + setup_.workingEnd; }
    void praiseHalfway();
    void complete();

    RubbingSetup setup_;
    RevealCanvas* canvas_ = nullptr;
    std::unique_ptr<Coverage> coverage_;
    Sprite* arrow_ = nullptr;
    ParticleSystem* shine_ = nullptr;
    const Node* dirt_ = nullptr;
};

}  // namespace game
