#pragma once

#include "level/LevelLayer.h"

namespace game {

/// The bathroom level. Each new layer builds the view after the one that `Phase1_Level` names.
class Phase1 : public LevelLayer {
public:
    static Ref<Phase1> create() { return make<Phase1>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    Phase1();

    /// Fades to the next view.
    void redirect_To_View();

private:
    void create_Level();
    void goToNextView() override { redirect_To_View(); }
};

}  // namespace game
