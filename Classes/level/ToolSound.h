#pragma once

#include "level/LevelLayer.h"

namespace game {

struct ToolSoundSetup {
    enum class Playing {
        Now,            ///< once, whenever the view asks
        WhileRubbing,   ///< once, and again when the cooldown is over
        CutAtCooldown,  ///< the same, but it never outlasts the cooldown
        WhileHeld,      ///< in a loop from the pick-up
        FromTheStart,   ///< in a loop from the moment the view is built
    };
    enum class Stopping { OnRelease, WhenDone, ByItself };

    const char* file = "";
    Playing playing = Playing::WhileRubbing;
    float cooldown = 1;
    Stopping stopping = Stopping::OnRelease;
};

/// The sound of a tool at work. It is told what the tool does, and its setup says what follows from that.
class ToolSound {
public:
    ToolSound(LevelLayer& level, const ToolSoundSetup& setup);

    void onPickedUp();
    void onRubbed();
    void onReleased();
    void onDone();

    void play(bool loop = false) { id_ = audio().playEffect(setup_.file, loop); }
    void stop() const { audio().stopEffect(id_); }
    /// Lets the next rub sound at once.
    void endCooldown() { cooldown_->stopAllActions(); }

private:
    ToolSoundSetup setup_;
    Node* cooldown_;  // runs an action for as long as the cooldown lasts
    EffectId id_ = kNoEffect;
};

}  // namespace game
