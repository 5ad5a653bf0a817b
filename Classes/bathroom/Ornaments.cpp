/*
 * Describes the decorating of the clean bathroom as data: scenery, four ornaments with their panel
 * pictures and first places, and the spoken line. Nothing here runs by itself. Phase1 gives
 * kDecorating to DecorateRoom as a template argument, and the two functions above it go along as
 * callbacks.
 */
#include "bathroom/Ornaments.h"

#include "level/Motions.h"

namespace game::bathroom {
namespace {

/// By its two hanging sides, so that what lies between them can still be reached.
bool isCurtainTakenAt(Vec2 position, Vec2 touch) {
    // Each side is 70 wide. For a curtain at x 606 they cover 471 to 541 and 676 to 746, so a
    // touch at 600 falls between them and does not take the curtain.
    const auto side = [&](float left) { return Rect{position.x + left, position.y - 150, 70, position.y + 150}; };
    return side(-135).contains(touch) || side(70).contains(touch);
}

void addCleanBathroom(LevelLayer& level) {
    narrowLayer(level, *level.addBackground("Phs1_Bath_Decoration_BG.png"), 1.03f);
}

}  // namespace

// A const at namespace scope is private to its source file unless it was declared extern before,
// so the include of Ornaments.h is what lets Phase1 link to this one. Designated initialisers have
// to keep the order in which the fields are declared. Only the curtain sets isTakenAt, and only
// the toilet cover sets clearsButtons.
const DecorationSetup kDecorating{.addScenery = addCleanBathroom,
                                  .panel = {.ornaments = {{.icon = "Phs1_Bath_Decoration_Panel_Curtain.png",
                                                           .pictures = "Phs1_Bath_Decoration_Big_Curtain%d.png",
                                                           .panelScale = 0.3f,
                                                           .firstPlace = {606, 653},
                                                           .isTakenAt = isCurtainTakenAt},
                                                          {.icon = "Phs1_Bath_Decoration_Panel_FlowerPot.png",
                                                           .pictures = "Phs1_Bath_Decoration_Big_FlowerPot%d.png",
                                                           .panelScale = 0.8f,
                                                           .firstPlace = {800, 335}},
                                                          {.icon = "Phs1_Bath_Decoration_Panel_Round_Carpet.png",
                                                           .pictures = "Phs1_Bath_Decoration_Big_Round_Carpet%d.png",
                                                           .panelScale = 0.6f,
                                                           .firstPlace = {566, 98}},
                                                          {.icon = "Phs1_Bath_Decoration_Panel_Toilet_Cover.png",
                                                           .pictures = "Phs1_Bath_Decoration_Big_ToiletCover%d.png",
                                                           .panelScale = 0.6f,
                                                           .firstPlace = {405, 342},
                                                           .clearsButtons = true}}},
                                  .camera = {.showsProgressBar = false},
                                  .line = "HMM BATHROOM LOOKS SO CLEAN NOW DECORATE IT AS PER YOUR WISH .mp3",
                                  .lineSeconds = 5.29f};

}  // namespace game::bathroom
