/*
 * Changes scenes while keeping the banner's strip clear: the running scene goes back to full
 * height and the scene coming in takes the vertical scale kept in the settings.
 */
#include "platform_ext/ScaledScenes.h"

namespace game {
namespace {

void unsqueezeRunningScene() {
    if (Scene* running = director().runningScene()) {
        running->stopAllActions();
        running->setScaleY(1);
    }
}

void handSqueezeOverTo(Scene& incoming) {
    unsqueezeRunningScene();
    incoming.setScaleY(settings().getFloat(banner::kScaleRatio, 1));
}

}  // namespace

void replaceSceneScaled(Ref<Scene> scene) {
    if (scene.get() == director().nextScene()) return;
    // The transition replaces scenes through this function too, so the scene it brings in is
    // squeezed as well.
    if (auto* transition = dynamic_cast<Transition*>(scene.get())) transition->setHandOver(replaceSceneScaled);
    if (director().runningScene() != nullptr) handSqueezeOverTo(*scene);
    director().replaceScene(std::move(scene));
}

void pushSceneScaled(Ref<Scene> scene) {
    handSqueezeOverTo(*scene);
    director().pushScene(std::move(scene));
}

void popSceneScaled() {
    director().popScene();
    // The uncovered scene is still only the next one here.
    Scene* uncovered = director().nextScene();
    if (uncovered == nullptr || !settings().getBool(banner::kHasAdView)) return;
    unsqueezeRunningScene();
    if (settings().getBool(banner::kIsAdLoaded)) uncovered->setScaleY(settings().getFloat(banner::kAdScaleRatio, 1));
}

}  // namespace game
