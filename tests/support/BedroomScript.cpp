#include "support/BedroomScript.h"

#include "support/LevelScripts.h"

namespace game::test {
namespace {

/// Carries the first of the numbered things that is still in sight to where they all go.
ViewScript stowing(const char* name, const char* pictures, int count, Vec2 place) {
    const auto attempt = [=](Player& player) {
        player.game.wait(0.6f);
        for (int number = 1; number <= count; ++number) {
            const Sprite* thing = findPicture(format(pictures, number));
            if (thing == nullptr) continue;
            if (number > count / 2) player.reach(Player::Moment::Halfway);
            player.dragTo(*thing, place);
            return;
        }
    };
    return {name, attempt};
}

struct Move {
    Vec2 from;
    Vec2 to;
};

/// Tries each move once the rings show. A thing that is in its place already is no longer where its move begins.
ViewScript arranging(const char* name, std::vector<Move> moves) {
    const auto attempt = [moves = std::move(moves)](Player& player) {
        HeadlessGame& game = player.game;
        for (const Move& move : moves) {
            game.waitUntil(
                [&] { return Player::isViewOver() || (input().isOpen() && findPicture("Indication.png") != nullptr); });
            if (Player::isViewOver()) return;
            game.press(move.from);
            game.slideTo(lerp(move.from, move.to, 0.5f));
            player.reach(Player::Moment::Halfway);
            game.slideTo(move.to);
            game.release();
        }
    };
    return {name, attempt};
}

void openCurtains(Player& player) {
    player.game.tap({630, 425});
    player.game.wait(1.5f);
    if (Player::isViewOver()) return;
    player.reach(Player::Moment::Halfway);
    player.game.tap({390, 425});
    player.game.wait(1.5f);
}

}  // namespace

LevelScript bedroomScript() {
    constexpr const char* kHeart = "Phs1_Common_View_Balloon1.png";

    return {
        watching("messy-bedroom", {686, 169}),
        stowing("box-toys", "Phs2_MainView_Zoom_Object%d.png", 6, kOverTheToyBox),
        rubbing("vacuum-floor", {"Phs2_MainView_Zoom_Object9.png", {-190, -110}, {-30, 0}}),
        rubbing("fill-crack", {"Phs2_BedView_Tool1.png", {-60, -60}}),
        rubbing("paint-wall", {"Phs2_BedView_Tool2.png", {0, 100}}),
        rubbing("paint-patterns", {"Phs2_BedView_Tool4.png", {-100, -100}}),
        rubbing("spray-shine", {"Phs2_BedView_Tool3.png", {-100, 70}}),
        popping("hearts-around-the-girl", kHeart),
        rubbing("dry-bed", kDryer),
        arranging("lay-pillows", {{{365, 150}, {435, 335}}, {{745, 150}, {715, 335}}}),
        arranging("stand-clock", {{{745, 150}, {125, 370}}}),
        arranging("seat-teddies", {{{180, 205}, {575, 190}}, {{260, 205}, {830, 190}}}),
        rubbing("spray-mirror", {"Phs2_Dressing_Table_Tool_Spray.png", {-100, 100}}),
        rubbing("sponge-mirror", {"Phs2_Dressing_Table_Tool_Sponge.png"}),
        stowing("stow-jewels", "Phs2_Dressing_Table_Objects%d.png", 7, {535, 150}),
        {"open-curtains", openCurtains},
        popping("hearts-at-the-window", kHeart),
        // The rug that starts on the dresser goes down in front of it, and the new pot up beside the other one.
        decorating("decorate", "Phs1_Bath_Decoration_Panel_Button.png", {{700, 60}, {267, 113}, {632, 398}},
                   {{"Phs1_Bath_Decoration_Big_Carpet1.png", {472, 2}}}),
    };
}

}  // namespace game::test
