#include "support/LevelScripts.h"

namespace game::test {
namespace {

constexpr SeenTool kScissors{.picture = "Phase_4_Card_View_scissor-1.png",
                             .otherPicture = "Phase_4_Card_View_scissor-2.png"};
constexpr const char* kWideBrush = "Phase_4_Wall_View_Brush.png";
constexpr float kGlance = 0.3f;  // seconds, in which the next thing may come in
constexpr const char* kHeart = "Phs1_Common_View_Balloon1.png";

/// Rubs with the tool if it is in sight, and returns whether it was.
bool rubIfSeen(Player& player, const SeenTool& tool) {
    if (tool.sprite() == nullptr) return false;
    player.rubWhatIsSeen(tool);
    return true;
}

/// Carries the piece, if it is in sight, towards a point of the layer until it leaves the hand.
void carryIfSeen(Player& player, const char* picture, Vec2 point) {
    const Sprite* piece = findPicture(picture);
    if (piece == nullptr || Player::level()->isFinished()) return;
    HeadlessGame& game = player.game;
    const Vec2 from = windowBox(*piece).centre();
    const Vec2 to = Player::inWindow(point);
    game.press(from);
    for (int move = 1; move <= 20 && Player::level()->isHolding(); ++move) {
        game.moveFinger(lerp(from, to, static_cast<float>(move) / 20));
    }
    game.release();
}

void paintWalls(Player& player) {
    const bool isTurnedRound = findPicture("Phase_4_Wall_View_Wall_part_02.png") != nullptr;
    player.rubWhatIsSeen({kWideBrush, {isTurnedRound ? 110.0f : -110.0f, -35}});
    player.game.wait(0.2f);
}

void fitRails(Player& player) {
    constexpr SeenTool kBottle{.picture = "Phase_4_Wall_View_main_Object-1.png",
                               .tip = {-20, 0},
                               .handle = {60, 60},
                               .otherPicture = "Phase_4_Wall_View_main_Object-2.png"};
    player.game.wait(kGlance);
    if (!rubIfSeen(player, kBottle)) {
        carryIfSeen(player, "Phase_4_Wall_View_Object-3.png", {760, 255});
        carryIfSeen(player, "Phase_4_Wall_View_Object-2.png", {264, 258});
    }
}

void craftCard(Player& player) {
    player.game.wait(kGlance);
    const bool hasRubbed = rubIfSeen(player, kScissors) ||
                           rubIfSeen(player, {"Phase_4_Card_View_Brush.png", {-100, -115}}) ||
                           rubIfSeen(player, {"Phase_4_Card_View_Glue.png", {-250, 160}, {-60, 40}});
    if (!hasRubbed) carryIfSeen(player, "Phase_4_Card_View_Object-7.png", {560, 419});
}

void tapTheRing(Player& player) {
    player.reach(Player::Moment::Halfway);
    player.game.tap({557, 336});
}

void hangCurtains(Player& player) {
    player.game.wait(kGlance);
    carryIfSeen(player, "Phase_4_Card_View_Curtain-2.png", {395, 395});
    if (Player::level()->isFinished()) return;
    player.game.waitForInput();
    player.reach(Player::Moment::Halfway);
    carryIfSeen(player, "Phase_4_Card_View_Curtain-1.png", {613, 389});
}

}  // namespace

LevelScript decorationScript() {
    return {
        {"paint-walls", paintWalls},
        {"fit-rails", fitRails},
        {"craft-card", craftCard},
        popping("collect-hearts", kHeart),
        rubbing("paint-chair", {kWideBrush, {-135, -40}}),
        rubbing("cut-curtain", kScissors),
        {"add-ribbons", tapTheRing},
        {"tie-back", tapTheRing},
        {"hang-curtains", hangCurtains},
        popping("collect-more-hearts", kHeart),
        decorating("furnish", "Phase_4_Dressup_Button.png", {{1000, 130}, {330, 200}, {540, 340}}),
    };
}

}  // namespace game::test
