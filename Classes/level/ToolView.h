#pragma once

#include "level/Tool.h"
#include "level/ToolSound.h"
#include "level/View.h"

namespace game {

/// A view that is played with one tool. It sees to taking the tool, carrying it and putting it back, with its sound,
/// and tells the derived view, whose constructor brings the tool in once the scenery stands.
class ToolView : public View {
public:
    using View::View;

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    [[nodiscard]] bool isHolding() const override { return tool_ && tool_->isHeld(); }

protected:
    void bringTool(const ToolSetup& tool, const ToolSoundSetup& sound);

    [[nodiscard]] Tool& tool() { return *tool_; }
    [[nodiscard]] ToolSound& toolSound() { return *sound_; }

    virtual void soundPickUp() const { level_.Tap_Sound(); }
    virtual void onPickedUp(Vec2 /*finger*/) {}
    /// The tool has followed the finger already.
    virtual void onDragged(Vec2 finger) = 0;
    virtual void onLetGo() {}

private:
    std::unique_ptr<Tool> tool_;
    std::unique_ptr<ToolSound> sound_;
};

}  // namespace game
