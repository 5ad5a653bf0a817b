/*
 * Builds one of three curtain steps, chosen by a shared number, and leads from each step to a new
 * layer of the same class until the last goes to the window. The number must have moved on before
 * createScene runs, or the same step is built again.
 */
#include "decoration/Phase4_certain_view.h"

#include "decoration/Phase4WindowView.h"
#include "decoration/SewCurtain.h"
#include "platform_ext/ScaledScenes.h"

namespace game {
namespace {

using namespace decoration;

/// By mode.
constexpr std::array<const char*, 3> kLines{nullptr, "NOW DESIGN A CURTAIN .mp3", "TAP ON IT .mp3"};

}  // namespace

Phase4_certain_view::Phase4_certain_view()
    : ChainedLayer({.screenName = "Phase4_certain_view",
                    .background = "Phase_4_Card_View_Background.png",
                    .openingLine = kLines.at(static_cast<std::size_t>(phase_4_check_certain_view))}),
      mode_(phase_4_check_certain_view) {
    // From here on the layer goes by its own copy, mode_, so navigate leaves by the step that was
    // built even if the shared number has changed.
    phase_4_certain = particle_Layer;
    if (mode_ == kCutTheCloth) {
        setTask<CutCurtain>(kCurtainCutting);
    } else if (mode_ == kAddRibbons) {
        setTask<AddRibbons>(kCurtainDesign);
    } else {
        setTask<TieBack>(kCurtainTying);
    }
    narrow({background}, kWideBackdropScale);
}

void Phase4_certain_view::navigate() {
    if (mode_ == kCutTheCloth) {
        handOverTo(createScene());
    } else if (mode_ == kAddRibbons) {
        // Without a fade, the ribbons seem to tie themselves.
        replaceSceneScaled(createScene());
    } else {
        handOverTo(Phase4WindowView::createScene());
    }
}

}  // namespace game
