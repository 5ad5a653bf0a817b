/*
 * Describes the decorating of the bedroom as data: a function that builds the scenery, a panel
 * with three kinds of ornament, and the spoken line. Nothing runs here except addTidyBedroom,
 * which is called through the setup.
 */
#include "bedroom/Ornaments.h"

#include "level/Motions.h"

namespace game::bedroom {
namespace {

void addTidyBedroom(LevelLayer& level) {
    level.addBackground("Phs2_Dressup_Main_Bg.png");  // wide enough as it is
    // The layer itself is narrowed instead of the background, so what is added to the layer later
    // is narrowed with it.
    narrow({&level}, kWideLayerScale);
}

}  // namespace

// Each kind names its icon and a pattern for its pictures, in which %d stands for a picture's
// number, so the files must be numbered to match. The two carpets are shown at 0.6 in the panel
// and the flower pot at 0.9. Only the first kind sets `most`; the others keep the default. The
// line is a file name, so its spelling has to stay as the file has it.
const DecorationSetup kDecorating{.addScenery = addTidyBedroom,
                                  .panel = {.topRow = 570,
                                            .ornaments = {{.icon = "Phs1_Bath_Decoration_Panel_Carpet.png",
                                                           .pictures = "Phs1_Bath_Decoration_Big_Carpet%d.png",
                                                           .panelScale = 0.6f,
                                                           .firstPlace = {580, 450},
                                                           .most = 999},
                                                          {.icon = "Phs1_Bath_Decoration_Panel_Round_Carpet.png",
                                                           .pictures = "Phs1_Bath_Decoration_Big_Round_Carpet%d.png",
                                                           .panelScale = 0.6f,
                                                           .firstPlace = {460, 190}},
                                                          {.icon = "Phs1_Bath_Decoration_Panel_FlowerPot.png",
                                                           .pictures = "Phs1_Bath_Decoration_Big_FlowerPot%d.png",
                                                           .panelScale = 0.9f,
                                                           .firstPlace = {370, 450}}}},
                                  .line = "WONDERFUL NOW DECORATE HE ROOM AS PER YOUR WISH.mp3",
                                  .lineSeconds = 4.48f};

}  // namespace game::bedroom
