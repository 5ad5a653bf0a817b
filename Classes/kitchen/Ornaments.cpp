/*
 * Describes the window-decorating view as data: its scenery, four kinds of ornament, the panel
 * they come from, and the camera and voice settings. Picture names are patterns with a number to
 * fill in, and each icon is its kind's panel picture with the number 1. The two drapes also supply
 * a hit test of their own, since they frame the window and would otherwise cover what hangs
 * between them.
 */
#include "kitchen/Ornaments.h"

#include "kitchen/Scenery.h"

namespace game::kitchen {
namespace {

/// By its two sides, so that what lies between them can still be reached.
template <int kHeight>
bool isDrapeTakenAt(Vec2 position, Vec2 touch) {
    // For a curtain at {671, 378} the sides are centred on x = 496 and x = 846. Each is 150 wide,
    // so they cover 421 to 571 and 771 to 921, and a touch at x = 671 falls through to whatever is
    // in between.
    const auto side = [&](float x) { return Rect::around(position + Vec2{x, 0}, {150, kHeight}); };
    return side(-175).contains(touch) || side(175).contains(touch);
}

void addWindow(LevelLayer& level) {
    addWideBackground(level, "Dressup_Background.png");
    level.addPicture("Dressup_Background_window.png", kDesignCentre);
}

}  // namespace

// The header's extern declaration gives this constant external linkage, which a namespace-scope
// const would otherwise lack; Phase3.cpp names it as a template argument. The drapes use the same
// side test with different heights, 500 for the long curtain and 200 for the upper one.
const DecorationSetup kDecorating{.addScenery = addWindow,
                                  .panel = {.button = "Dressup_Button.png",
                                            .ornaments = {{.icon = "Dressup_Panel_Curtain_1.png",
                                                           .pictures = "Dressup_Curtain_%d.png",
                                                           .panelPictures = "Dressup_Panel_Curtain_%d.png",
                                                           .firstPlace = {671, 378},
                                                           .isTakenAt = isDrapeTakenAt<500>,
                                                           .earnsPraise = false},
                                                          {.icon = "Dressup_Panel_Curtain_Up_1.png",
                                                           .pictures = "Dressup_Curtain_Up_%d.png",
                                                           .panelPictures = "Dressup_Panel_Curtain_Up_%d.png",
                                                           .firstPlace = {675, 320},
                                                           .isTakenAt = isDrapeTakenAt<200>},
                                                          {.icon = "Dressup_Panel_Bow_1.png",
                                                           .pictures = "Dressup_Bow_%d.png",
                                                           .panelPictures = "Dressup_Panel_Bow_%d.png",
                                                           .firstPlace = {410, 638}},
                                                          {.icon = "Dressup_Panel_Pot_1.png",
                                                           .pictures = "Dressup_pot_%d.png",
                                                           .panelPictures = "Dressup_Panel_Pot_%d.png",
                                                           .firstPlace = {686, 126}}}},
                                  .panelReach = std::nullopt,
                                  .dustbin = "Phs3_Dustbin_Part1.png",
                                  .dragsClearButtons = true,
                                  .cameraY = 60,
                                  .camera = {.lock = 1.5f},
                                  .line = "LET'S DECORATE THE WINDOW .mp3",
                                  .lineSeconds = 2.08f};

}  // namespace game::kitchen
