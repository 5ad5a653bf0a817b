#pragma once

#include "level/LevelLayer.h"

namespace game {

/// The bedroom level. Each new layer builds the view after the one that `Phase2_Level` names.
class Phase2 : public LevelLayer {
public:
    static Ref<Phase2> create() { return make<Phase2>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    Phase2();

    /// Fades to the next view.
    void redirect_To_View();

private:
    void create_Level();
    void goToNextView() override { redirect_To_View(); }
};

}  // namespace game
