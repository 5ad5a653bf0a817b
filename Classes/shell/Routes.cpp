/*
 * Turns level numbers into scenes and replaces the running scene through a transition.
 */
#include "shell/Routes.h"

#include "platform_ext/ScaledScenes.h"
#include "platform_ext/TransitionRoundFade.h"
#include "shell/Globals.h"

namespace game {

// The maker is called without a null check, so the table must be filled before a level is asked
// for. `kNoLevel` falls to the default.
Ref<Scene> Routes::level(int number) const {
    switch (number) {
        case kBathroom:
            return bathroom();
        case kBedroom:
            return bedroom();
        case kKitchen:
            return kitchen();
        case kDecoration:
            return decoration();
        default:
            return nullptr;
    }
}

void roundFadeTo(Ref<Scene> scene) {
    replaceSceneScaled(TransitionRoundFade::create(1.0f, std::move(scene)));
}

void fadeTo(Ref<Scene> scene, float seconds) {
    replaceSceneScaled(make<TransitionFade>(seconds, std::move(scene)));
}

}  // namespace game
