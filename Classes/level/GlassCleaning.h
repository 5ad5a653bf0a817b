#pragma once

#include "level/RubbingView.h"
#include "level/Spray.h"

// Glass is first sprayed and then sponged.
namespace game {

constexpr const char* kSprayBottle = "Phs2_Dressing_Table_Tool_Spray.png";
/// Where its water lands, from the bottle's position.
constexpr Vec2 kSprayReach{-100, 100};

constexpr ToolSetup glassTool(const char* picture) {
    return {
        .picture = picture, .home = {900, 410}, .z = 20, .entry = {.from = {800, 0}, .wait = 1}, .lift = Vec2{0, 80}};
}

constexpr ToolSoundSetup puffSound(const char* file) {
    return {.file = file, .playing = ToolSoundSetup::Playing::Now, .stopping = ToolSoundSetup::Stopping::ByItself};
}

constexpr ToolSoundSetup spongeSound(const char* file) {
    return {.file = file, .cooldown = 0.8f, .stopping = ToolSoundSetup::Stopping::ByItself};
}

/// The bottle puffs by itself, in the hand or not, until the work is done.
class SprayingView : public RubbingView {
public:
    using RubbingView::RubbingView;

protected:
    void spray(const std::vector<Node*>& before, const Node* dirt, const RubbingSetup& setup);

private:
    void onCleaned() override;

    ParticleSystem* mist_ = nullptr;
};

/// The sponge froths while it is on the dirt.
class SpongingView : public RubbingView {
public:
    using RubbingView::RubbingView;

protected:
    void sponge(const std::vector<Node*>& before, const Node* dirt, const RubbingSetup& setup);

private:
    void onRubbed(bool isOnDirt) override;
    void onLetGo() override;
    void onCleaned() override { froth_->setFrothing(false); }

    std::unique_ptr<Froth> froth_;
};

}  // namespace game
