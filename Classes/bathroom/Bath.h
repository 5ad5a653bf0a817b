#pragma once

#include "level/Props.h"
#include "level/RubbingView.h"

// The close-up of the bath, in which the dog is washed.
namespace game::bathroom {

constexpr ToolSetup kShower{.picture = "Phs1_BathView_Shower.png",
                            .home = {1290, 400},
                            .narrowing = 1,
                            .idle = nullptr,
                            .reach = {0, 400, kDesignSize.width, 220},
                            .followsRightOf = 350};

constexpr ToolSoundSetup kRunningWater{.file = "Shower.mp3",
                                       .playing = ToolSoundSetup::Playing::FromTheStart,
                                       .stopping = ToolSoundSetup::Stopping::WhenDone};

constexpr Grid kDogCheckpoints{.first = {490, 490}, .step = {80, -40}, .columns = 4, .rows = 7};
constexpr Vec2 kAboveTheDog{610, 530};

Sprite* addBathBack(LevelLayer& level);
void addBathFront(LevelLayer& level, int z);
/// The three things around the bath.
Props addBathProps(LevelLayer& level, int z);

Sprite* addStillDog(LevelLayer& level);
Sprite* addFoam(LevelLayer& level, int z = 0);

/// The foam as it lies once it has settled.
Sprite* addSettledFoam(LevelLayer& level, int z);

void addWaterJet(LevelLayer& level, Tool& shower);

}  // namespace game::bathroom
