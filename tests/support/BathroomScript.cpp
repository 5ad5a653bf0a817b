/*
 * Gives the bathroom's views in playing order, each with a name and the way a player gets through
 * it. The place in the list is the view's number, counted from 1: "mop-footprints" is view 2.
 * Moving or adding an entry therefore renumbers those after it, which tests that open a view by
 * number depend on.
 */
#include "support/BathroomScript.h"

#include "support/LevelScripts.h"

namespace game::test {

LevelScript bathroomScript() {
    // Shared by both bubble views, the one after the soaping and the one after the flush.
    constexpr const char* kSoapBubble = "Phs1_Common_View_Balloon6.png";
    constexpr Rect kDog{520, 260, 180, 250};

    return {
        watching("messy-bathroom", {725, 280}),
        rubbing("mop-footprints", kMop),
        sweeping("shower-dog", kShower, kDog),
        rubbing("soap-dog", {"Phs1_BathView_Soap.png"}),
        popping("pop-soap-bubbles", kSoapBubble),
        rubbing("rinse-dog", kShower),
        watching("praise-the-dog", {535, 300}),
        sweeping("spray-away-smell", {"Phs1_BathRoom_ZoomView_Spray2.png", {-100, 130}}, {100, 250, 700, 400}),
        rubbing("pour-cleaner", {"Phs1_ToiletView_Tool1.png", {-150, 20}}),
        rubbing("scrub-toilet", {"Phs1_ToiletView_Tool2.png", {-70, -50}}),
        {"flush-toilet",
         [](Player& player) {
             // One tap is the whole action; after that the player only has to reach the halfway
             // moment.
             player.game.tapPicture("Phs1_ToiletView_Dust3.png");
             player.game.wait(0.8f);
             player.reach(Player::Moment::Halfway);
         }},
        popping("pop-toilet-bubbles", kSoapBubble),
        rubbing("spray-window", {"Phs2_Dressing_Table_Tool_Spray.png", {-100, 100}}),
        rubbing("sponge-window", {"Phs1_Window_Clean_View_Tool2.png"}),
        rubbing("polish-window", {"Phs1_Window_Clean_View_Tool3.png"}),
        rubbing("wipe-wet-floor", {"Phs1_BasinView_Cleaner.png", {0, -370}}),
        popping("collect-hearts", "Phs1_Common_View_Balloon1.png"),
        decorating("decorate", "Phs1_Bath_Decoration_Panel_Button.png", {{606, 583}, {330, 60}, {660, 60}, {405, 272}}),
    };
}

}  // namespace game::test
