#pragma once

#include "level/LevelLayer.h"

namespace game {

/// The kitchen level. Each new layer builds the view that `RunningScreen` names, and a finished view adds 1 to that.
class Phase3 : public LevelLayer {
public:
    static Ref<Phase3> create() { return make<Phase3>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    Phase3();

    /// Brings in the view that `RunningScreen` names.
    static void Navigation();
    /// A praise line, unless the view is still saying its own.
    void PlayAppreciation() const;
    /// The kitchen's girl only cheers: she has no reactions to pick from.
    static void char_Random_Anim() {}

private:
    void onViewFinished() override;
    void goToNextView() override { Navigation(); }
};

}  // namespace game
