/*
 * Grants a sticker when the global progress stands on a milestone, then wraps a full bar and shows
 * the result.
 */
#include "level/StickerMilestone.h"

#include "platform_ext/ScaledScenes.h"
#include "shell/Globals.h"
#include "shell/Routes.h"

namespace game {
namespace {

constexpr int kMilestone = 20;
constexpr int kFullBar = 100;
constexpr int kStickers = 7;

bool isRewardDue() {
    // 0 is ruled out by hand, since 0 % 20 is 0 as well; 20, 40, 60, 80 and 100 pass.
    const bool isAtMilestone =
        check_progress_value > 0 && check_progress_value <= kFullBar && check_progress_value % kMilestone == 0;
    return isAtMilestone && Stricker_check < kStickers && !Is_StickerView_Open_Once;
}

}  // namespace

void StickerMilestone(Progress_bar& progress) {
    if (isRewardDue()) {
        Is_StickerView_Open_Once = true;
        Is_StickerView = true;
        ++Stricker_check;
        pushSceneScaled(routes.stickerWall());
    }
    // Has to follow the reward check, which must still see 100 to grant the last milestone.
    if (check_progress_value >= kFullBar) check_progress_value = 0;
    progress.progress_Timer->setPercentage(static_cast<float>(check_progress_value));
}

}  // namespace game
