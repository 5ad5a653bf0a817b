/*
 * Three soapy dishes lie in a sink, and a shower head rinses them until its checkpoints are
 * covered. Each dish is a clean picture with a foam picture over it, and all of them go to rubAway
 * together with the background. The foam pictures are then hidden, while the dishes stay.
 */
#include "kitchen/RinseDishes.h"

namespace game::kitchen {
namespace {

constexpr ToolSetup kShower = [] {
    ToolSetup shower = handTool("BassingView_Shower.png", {848, 484}, nullptr, {0.1f, 0.85f});
    // The start is an offset from home, so home cancels out: 848 + (width + 100 - 848) is 100
    // beyond the right edge.
    shower.entry.from.x = kDesignSize.width + 100 - shower.home.x;
    shower.entry.ease = Ease::Linear;
    shower.canBeCaught = true;
    shower.lift = std::optional{Vec2{-70, 50}};
    return shower;
}();

constexpr Vec2 kFoam[]{{175, 124}, {186, 177}, {218, 242}, {268, 204}, {275, 117}, {337, 91},
                       {346, 160}, {352, 219}, {302, 240}, {397, 236}, {376, 146}, {368, 89},
                       {442, 90},  {510, 133}, {409, 161}, {476, 189}, {449, 230}};

constexpr StrokeSetup kRinsing{.tool = kShower,
                               .canGoTo = [](Vec2 position) { return position.x > 200; },
                               .sound = loopWhileHeld("Shower.mp3"),
                               .trail = {.file = "ShowerParticle.plist", .z = 3, .isPartOfTool = true},
                               .stampScale = {0.4f, 0.4f},
                               .stampRotation = 20,
                               .workingEnd = {-100, 0},
                               .checkpoints = kFoam,
                               .secondsToNextView = 2};

}  // namespace

RinseDishes::RinseDishes(LevelLayer& level) : StrokeView(level) {
    std::vector<Node*> soapy{level.addBackground(kSink)};
    std::vector<Sprite*> foam;
    // Lists each dish just before its foam, so the foam follows what it covers.
    const auto addDish = [&](int number, Vec2 place, const char* picture) {
        soapy.push_back(level.addPicture(format("BassingView_Plate_%d.png", number), place));
        soapy.push_back(foam.emplace_back(level.addPicture(picture, place)));
    };
    constexpr const char* kPlateFoam = "BassingView_Bubble_plate_1.png";
    addDish(1, {309, 189}, kPlateFoam);
    addDish(2, {416, 140}, kPlateFoam);
    addDish(3, {245, 134}, kCupFoam);

    rubAway(soapy, kRinsing);
    for (Sprite* each : foam) each->setVisible(false);
    // The water is part of the shower, so this is in the shower's own coordinates: 30 from its
    // left and 55 below its top. It has to follow rubAway, which is given the tool's setup.
    trail().setPosition({30, tool().sprite().size().height - 55});
    level.say("AWESOME YOU CLEAN ALL THE PLATES .mp3", 2.79f, kLineDelay);
}

}  // namespace game::kitchen
