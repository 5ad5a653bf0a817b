#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// The first scene of every run.
class SplashActivity : public Layer {
public:
    static Ref<SplashActivity> create() { return make<SplashActivity>(); }
    static Ref<Scene> scene() { return Scene::holding(create()); }

    SplashActivity();

private:
    void Navigate();
};

}  // namespace game
