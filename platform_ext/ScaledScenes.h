#pragma once

#include "platform_ext/Prelude.h"

// A banner may take a strip of the window. These scene changes keep every scene squeezed out of that strip.
namespace game {

/// The settings that the banner shares with the Java side.
namespace banner {
constexpr const char* kScaleRatio = "Scale_Ratio";     ///< the vertical scale of every scene that comes in
constexpr const char* kAdScaleRatio = "AdScaleRatio";  ///< that of a scene uncovered while an advert shows
constexpr const char* kIsAtBottom = "Ad_Gravity_Bottom";
constexpr const char* kHasAdView = "AdView";
constexpr const char* kIsAdLoaded = "isAdLoaded";
}  // namespace banner

void replaceSceneScaled(Ref<Scene> scene);
void pushSceneScaled(Ref<Scene> scene);
void popSceneScaled();

}  // namespace game
