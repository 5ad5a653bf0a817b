/*
 * Draws each particle effect at the centre of a plain backdrop, one picture for each row of the
 * table. A row may add the tool that the particles come from, which is placed so that its nozzle
 * meets them.
 */
#include "Gallery.h"
#include "shell/Design.h"
#include "toolkit/Factories.h"

namespace game::test {
namespace {

struct Exhibit {
    const char* recipe;
    // How long the effect runs before it is drawn.
    float seconds;
    // Null for an effect drawn without a tool.
    const char* tool = nullptr;
    Vec2 nozzle;  ///< from the tool's centre
    // A value of -1 mirrors the effect from left to right.
    float facing = 1;
};

const Exhibit kExhibits[] = {
    {"ToolCompleteParticle", 0.4f},
    {"sparkel1", 0.3f},
    {"sparkel2", 0.4f},
    {"sparkel3", 0.4f},
    {"sparkel4", 0.3f},
    {"Phs2_Shine_Particle", 0.3f},
    {"SkyParticle", 3},
    {"Photo_Click_Particle", 1},
    {"Dustbin", 0.3f},
    {"CementTiles", 1},
    {"GlueParticle", 1},
    {"WashingBubble", 1.5f},
    {"Phs2_Spray_Particle", 1, nullptr, {}, -1},
    {"Prtcl_Soap", 1.5f, "Phs1_Window_Clean_View_Tool2.png"},
    {"Phs1_Water_Particles", 1, "Phs1_BathView_Shower.png", {-480, 160}},
    {"ShowerParticle", 1, "BassingView_Shower.png", {-90, 305}},
    {"Phs2_Water_Particle", 1, "Phs2_Dressing_Table_Tool_Spray.png", {-85, 95}, -1},
    {"WaterSpray", 1, "TableView_Spray.png", {-85, 100}},
    {"Prtcl_Water_Particle_Toilet", 1, "Phs1_ToiletView_Tool1.png", {-95, 120}},
    {"hairDryerFlipped", 1, "Phs2_BedView_Dryer.png", {-650, 20}},
};

TEST(Gallery, Particles) {
    HeadlessGame game;
    for (const Exhibit& exhibit : kExhibits) {
        auto* stage = game.show(make<Layer>());
        createBackground(stage, "Phs1_FootPrint_Cleaning_BG.png");
        // Subtracting the offset brings the nozzle to the centre: for {-90, 305} the tool stands
        // 90 to the right and 305 lower.
        if (exhibit.tool != nullptr) createSprite(stage, exhibit.tool, kDesignCentre - exhibit.nozzle);
        AddParticle(stage, format("%s.plist", exhibit.recipe), kDesignCentre, false, false, 1)
            ->setScaleX(exhibit.facing);
        game.wait(exhibit.seconds);
        game.saveScreenshot(galleryFile("particles", exhibit.recipe));
    }
}

}  // namespace
}  // namespace game::test
