/*
 * Plays the decoration level as a list of named views, each with an attempt that drives the
 * finger. Attempts keep no progress between calls: the longer ones look at which pictures are in
 * sight and do the step that these call for. In the rail and card views one call plays a single
 * stage, so they take repeated calls.
 */
#include "support/LevelScripts.h"

namespace game::test {
namespace {

constexpr SeenTool kScissors{.picture = "Phase_4_Card_View_scissor-1.png",
                             .otherPicture = "Phase_4_Card_View_scissor-2.png"};
constexpr const char* kWideBrush = "Phase_4_Wall_View_Brush.png";
constexpr float kGlance = 0.6f;  // seconds, in which the next thing may come in
constexpr const char* kHeart = "Phs1_Common_View_Balloon1.png";

/// Carries the piece, if it is in sight, towards a point of the layer until it leaves the hand.
void carryIfSeen(Player& player, const char* picture, Vec2 point) {
    const Sprite* piece = findPicture(picture);
    if (piece == nullptr || Player::isViewOver()) return;
    HeadlessGame& game = player.game;
    // Both ends are fixed before the press, and the loop does not read the piece again, so it may
    // move or vanish meanwhile.
    const Vec2 from = windowBox(*piece).centre();
    const Vec2 to = Player::inWindow(point);
    game.press(from);
    // Takes at most twenty steps, each a twentieth of the way. A move runs a frame in which the
    // level may take the piece or go away, hence the null check before isHolding on each turn. A
    // press that caught nothing ends the loop at once.
    for (int move = 1; move <= 20 && Player::level() != nullptr && Player::level()->isHolding(); ++move) {
        game.moveFinger(lerp(from, to, static_cast<float>(move) / 20));
    }
    game.release();
}

void paintWalls(Player& player) {
    const bool isTurnedRound = findPicture("Phase_4_Wall_View_Wall_part_02.png") != nullptr;
    if (isTurnedRound) player.reachStage("right-wall");
    // The tip changes sides with the wall: 110 to the right once the second part shows, 110 to the
    // left before.
    player.rubWhatIsSeen({kWideBrush, {isTurnedRound ? 110.0f : -110.0f, -35}});
    player.game.wait(0.2f);
}

void fitRails(Player& player) {
    constexpr SeenTool kBottle{.picture = "Phase_4_Wall_View_main_Object-1.png",
                               .tip = {-20, 0},
                               .handle = {60, 60},
                               .otherPicture = "Phase_4_Wall_View_main_Object-2.png"};
    constexpr const char* kLeftRail = "Phase_4_Wall_View_Object-2.png";
    constexpr const char* kRightRail = "Phase_4_Wall_View_Object-3.png";
    player.game.wait(kGlance);
    // The bottle goes before the rails, and the right rail before the left: with both rails in
    // sight, the left one waits for a later call.
    if (kBottle.sprite() != nullptr) {
        player.rubWhatIsSeen(kBottle);
    } else if (findPicture(kRightRail) != nullptr) {
        player.reachStage("right-rail");
        carryIfSeen(player, kRightRail, {760, 255});
    } else if (findPicture(kLeftRail) != nullptr) {
        player.reachStage("left-rail");
        carryIfSeen(player, kLeftRail, {264, 258});
    }
}

void craftCard(Player& player) {
    constexpr SeenTool kBrush{"Phase_4_Card_View_Brush.png", {-100, -115}};
    constexpr SeenTool kGlue{"Phase_4_Card_View_Glue.png", {-250, 160}, {-60, 40}};
    constexpr const char* kHouse = "Phase_4_Card_View_Object-7.png";
    player.game.wait(kGlance);
    // The first tool found wins, so the house is carried only when scissors, brush and glue are
    // all out of sight.
    if (kScissors.sprite() != nullptr) {
        player.rubWhatIsSeen(kScissors);
    } else if (kBrush.sprite() != nullptr) {
        player.reachStage("paint");
        player.rubWhatIsSeen(kBrush);
    } else if (kGlue.sprite() != nullptr) {
        player.reachStage("glue");
        player.rubWhatIsSeen(kGlue);
    } else if (findPicture(kHouse) != nullptr) {
        player.reachStage("house");
        carryIfSeen(player, kHouse, {560, 419});
    }
}

void tapTheRing(Player& player) {
    player.game.tap({557, 336});
}

void hangCurtains(Player& player) {
    player.game.wait(kGlance);
    carryIfSeen(player, "Phase_4_Card_View_Curtain-2.png", {395, 395});
    // Carrying the first curtain can end the view, and waiting for input could then run on for up
    // to 20 seconds.
    if (Player::isViewOver()) return;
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
        rubbing("paint-chair", {kWideBrush, {-110, -35}}),
        rubbing("cut-curtain", kScissors),
        {"add-ribbons", tapTheRing},
        {"tie-back", tapTheRing},
        {"hang-curtains", hangCurtains},
        popping("collect-more-hearts", kHeart),
        // The desk at the right wall, the chair at the left, and the pot on the floor before it.
        decorating("furnish", "Phase_4_Dressup_Button.png", {{1050, 175}, {302, 228}, {342, 88}}),
    };
}

}  // namespace game::test
