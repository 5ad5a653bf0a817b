/*
 * Plays the decoration level, whole or one view at a time, on a headless game and checks the order
 * of the views, the sounds, the locks on touches and where pictures end up. The fixture gives each
 * test a game and a player that acts on it; a test enters the level or opens a scene directly. The
 * progress count and the phase_4 flags lie outside the fixture and carry over from scene to scene,
 * so the order in which a test sets them and opens scenes matters.
 */
#include <gmock/gmock.h>

#include "decoration/Phase4.h"
#include "decoration/Phase4CardView.h"
#include "decoration/Phase4ChairView.h"
#include "decoration/Phase4Dressup.h"
#include "decoration/Phase4Wallview.h"
#include "decoration/Phase4WindowView.h"
#include "decoration/Phase4_Char_View.h"
#include "decoration/Phase4_certain_view.h"
#include "level/AlbumStore.h"
#include "level/RevealCanvas.h"
#include "menus/LevelScreen.h"
#include "menus/StickerView.h"
#include "support/MenuPlayer.h"
#include "support/OpenView.h"
#include "support/SeenDirt.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Decoration : public testing::Test {
protected:
    /// The numbers of the views that a play to the end comes through.
    std::vector<int> playToTheEnd() {
        std::vector<int> views;
        player.onMoment = [&](Player::Moment moment) {
            if (moment == Player::Moment::Start) views.push_back(Player::level()->viewNumber());
        };
        // EXPECT, as ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(player.playLevel());
        // The callback refers to the local list and must be gone before this function returns.
        player.onMoment = nullptr;
        return views;
    }

    void leaveByTheBackKey() {
        game.waitForInput();
        game.pressBack();
        ASSERT_NE(game.waitFor<LevelScreen>(), nullptr);
    }

    HeadlessGame game;
    // Declared after the game it refers to, so it is built later and destroyed first.
    Player player{game};
};

// Only the main screen starts the chain afresh: the curtain, once made, takes one tap, and a level left between the
// two interludes goes on from the second.
TEST_F(Decoration, GoesOnWhereItWasLeftUntilTheMainScreen) {
    enterLevel(game, kDecoration);
    EXPECT_THAT(playToTheEnd(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(check_progress_value, 16);
    EXPECT_THAT(AlbumStore(kDecoration).photos(), ElementsAre(0));
    EXPECT_TRUE(Is_Level_Finished[kDecoration]);
    EXPECT_EQ(Player::level()->progress_Bar->next_Button->scale().x, 0);
    EXPECT_THAT(game.sounds.loops(), IsEmpty());
    EXPECT_EQ(game.sounds.timesPlayed("otherbutton.mp3"), 0) << "taps make the same sound as in the menus";
    EXPECT_EQ(phase_4_char_view, 0);
    EXPECT_EQ(phase_4_check_certain_view, 2);
    leaveByTheBackKey();

    enterLevel(game, kDecoration);
    // Views 6 and 7 drop out, because the flags left by the first play still stand: the main
    // screen has not been visited in between.
    EXPECT_THAT(playToTheEnd(), ElementsAre(1, 2, 3, 4, 5, 8, 9, 10, 11));
    // The count runs on across plays: this one adds 16 to the 16 of the first, and the shorter one
    // below adds 8.
    EXPECT_EQ(check_progress_value, 32);
    leaveByTheBackKey();

    // Left between the two interludes.
    phase_4_char_view = 1;
    enterLevel(game, kDecoration);
    // With the flag at 1, views 4 to 9 are passed over.
    EXPECT_THAT(playToTheEnd(), ElementsAre(1, 2, 3, 10, 11));
    EXPECT_EQ(check_progress_value, 40);
    // Counted over all three plays, as the same player makes them.
    EXPECT_EQ(player.stickerWallsSeen, 2);
}

TEST_F(Decoration, TheStickerWallTakesTheScissorsOutOfTheHand) {
    for (const auto createScene : {Phase4CardView::createScene, Phase4_certain_view::createScene}) {
        // Set inside the loop, so that the second view starts from the same state as the first.
        check_progress_value = 20;
        Is_StickerView_Open_Once = false;
        openScene(game, createScene);
        // Pressed and not released: the snipping sound loops while the scissors are held.
        game.press({880, 375});
        ASSERT_THAT(game.sounds.loops(), ElementsAre("Scissor cut.mp3"));

        ASSERT_NE(game.waitFor<StickerView>(), nullptr);
        // The finger is lifted only when the sticker wall is already up, so the view below has to
        // drop the scissors without that release.
        game.release();
        leaveStickerWall(game);
        game.wait(1);
        EXPECT_THAT(game.sounds.loops(), IsEmpty());
        // Dropping the scissors must not leave the view stuck: it can still be played to its end.
        EXPECT_TRUE(player.playView());
    }
}

TEST_F(Decoration, TheCardIsCutPaintedAndGluedOnOneCanvas) {
    openScene(game, Phase4CardView::createScene);
    std::set<std::size_t> canvases;
    player.onMoment = [&](Player::Moment /*moment*/) { canvases.insert(findAll<RevealCanvas>().size()); };
    EXPECT_TRUE(player.playView());
    // The set folds equal counts together, so a single 1 means that each moment looked at had
    // exactly one canvas.
    EXPECT_THAT(canvases, ElementsAre(1));
}

TEST_F(Decoration, ACurtainTakesOneTapEvenIfTouchesComeBack) {
    // The first entry spells out the tuple, which lets the second be written in plain braces.
    for (const auto& [mode, sparkle, progress] :
         {std::tuple{1, "Curtain Ribben Sparkle 2.mp3", 0}, {2, "Curtain Ribben Sparkle 3.mp3", 2}}) {
        openScene(game, Phase4ChairView::createScene);
        // Set between the two scenes, so that the curtain view is made with the mode already in
        // place.
        phase_4_check_certain_view = mode;
        openScene(game, Phase4_certain_view::createScene);
        game.wait(1.5f);
        game.tap({557, 336});
        game.wait(0.7f);
        EXPECT_FALSE(input().isOpen()) << "the opening lock's timer ended the last lock";

        // Opens the input by force while the curtain is still being handled. The second tap does
        // get through, and must neither play the sparkle again nor add to the progress.
        input().setEnabled(true);
        game.tap({557, 336});
        EXPECT_EQ(game.sounds.timesPlayed(sparkle), 1);
        EXPECT_EQ(check_progress_value, progress);
        game.wait(2);
    }
}

TEST_F(Decoration, ALockLastsItsOwnTimeWhateverIsPending) {
    openScene(game, Phase4Wallview::createScene);
    game.wait(1.8f);
    game.tap({860, 350});
    // The two looks, at 0.4 s and 0.55 s after the tap, bracket the end of the lock: a timer
    // pending from before must not open it early, nor a later one hold it longer.
    game.wait(0.4f);
    EXPECT_FALSE(input().isOpen());
    game.wait(0.15f);
    EXPECT_TRUE(input().isOpen());
}

TEST_F(Decoration, TheGlueBottleSqueezesOnWhileTheWallPartsAreFitted) {
    openScene(game, Phase4Wallview::createScene);
    // Off the screen by now, so looked for among all the pictures.
    const auto bottlesPicture = [] {
        for (const Sprite* sprite : findAll<Sprite>()) {
            if (sprite->picture().starts_with("Phase_4_Wall_View_main_Object-")) return sprite->picture();
        }
        // An empty name would land in the set and fail the comparison, so a bottle that is gone
        // does not go unnoticed.
        return std::string();
    };
    std::set<std::string> seen;
    player.onMoment = [&](Player::Moment moment) {
        if (moment != Player::Moment::NextStage) return;
        // Looks at 0, 0.5, 1 and 1.5 s into the new stage, to catch both pictures of the squeezing
        // bottle.
        for (int look = 0; look < 4; ++look) {
            seen.insert(bottlesPicture());
            game.wait(0.5f);
        }
    };
    EXPECT_TRUE(player.playView());
    EXPECT_THAT(seen, ElementsAre("Phase_4_Wall_View_main_Object-1.png", "Phase_4_Wall_View_main_Object-2.png"));
}

TEST_F(Decoration, TheBrushMayBeHeldWhileTheRightWallIsSetUp) {
    enterLevel(game, kDecoration);
    constexpr SeenTool kBrush{"Phase_4_Wall_View_Brush.png", {-110, -35}};
    player.sweep(kBrush, {60, 60, 420, 620});
    // The left wall is done at this point, and the sound has marked it once.
    ASSERT_EQ(game.sounds.timesPlayed("ALMOST COMPLETED .mp3"), 1);

    // Holds the brush for a second while the right wall is being set up. The sound count stays at
    // 1 and the level unfinished, so this holding is not taken for painting.
    ASSERT_TRUE(player.pickUp(kBrush));
    game.slideTo({300, 200}, 4);
    game.wait(1);
    game.release();
    EXPECT_EQ(game.sounds.timesPlayed("ALMOST COMPLETED .mp3"), 1);
    EXPECT_FALSE(Player::level()->isFinished());
    EXPECT_TRUE(player.playView());
    EXPECT_EQ(check_progress_value, 2);
}

TEST_F(Decoration, TheWindowLooksDirtyUntilItIsPaintedOver) {
    enterLevel(game, kDecoration);
    player.sweep({"Phase_4_Wall_View_Brush.png", {-110, -35}}, {60, 60, 420, 620});
    game.wait(1.2f);
    // The middle of the glass is too far from the frame to be counted by painting round it.
    EXPECT_TRUE(std::ranges::any_of(seenDirt(game), [](Vec2 point) { return distance(point, {790, 440}) < 20; }));
}

TEST_F(Decoration, TheChairsBrushStaysWhereItIsLetGo) {
    openScene(game, Phase4ChairView::createScene);
    game.wait(0.2f);
    game.drag({800, 290}, {850, 600});
    EXPECT_TRUE(input().isOpen());
    // Time for a move back to the starting place to show, if there were one.
    game.wait(1);
    EXPECT_LT(distance(findPicture("Phase_4_Wall_View_Brush.png")->position(), {850, 600}), 1);
}

TEST_F(Decoration, ACurtainHangsOnlyOnItsOwnSideAndOnlyOnceBothHaveComeIn) {
    openScene(game, Phase4WindowView::createScene);
    game.wait(1.2f);
    const Sprite& left = *findPicture("Phase_4_Card_View_Curtain-2.png");
    // Too early: the other curtain is still on its way, so this one goes back to where it hangs at
    // rest.
    player.dragTo(left, {395, 395});
    game.wait(1);
    EXPECT_EQ(left.position(), (Vec2{200, 200}));

    const Sprite& right = *findPicture("Phase_4_Card_View_Curtain-1.png");
    game.press(windowBox(right).centre());
    // A point on the left curtain's side, from which the right one must return.
    game.moveFinger(Player::inWindow({395, 350}));
    game.release();
    game.wait(0.6f);
    EXPECT_EQ(right.position(), (Vec2{750, 200}));

    player.dragTo(right, {613, 389});
    game.wait(1.1f);
    // Dropped at {613, 389}, it settles at its own hanging place and not where the finger left it.
    EXPECT_EQ(right.position(), (Vec2{638, 275}));
    EXPECT_FALSE(Player::level()->isFinished());
    // The same drop that was refused at the start is taken now, and completes the view.
    player.dragTo(left, {395, 395});
    EXPECT_EQ(check_progress_value, 2);
    EXPECT_NE(game.waitFor<Phase4_Char_View>(), nullptr);
}

/// The finger's way that does a whole task of a view without being lifted, from where the tool waits. The task may end
/// before the way does.
std::vector<Vec2> fingerOver(Vec2 start, std::span<const Vec2> checkpoints, Vec2 stampFromFinger) {
    std::vector<Vec2> way{start};
    for (const Vec2 checkpoint : checkpoints) {
        // The tool works at an offset from the finger, so the offset is taken away: for the glue,
        // checkpoint {29, 189} less {-35, 5} puts the finger at {64, 184}.
        const Vec2 finger = checkpoint - stampFromFinger;
        // Kept inside the right edge, as the offset can push a point outwards: the glue's last
        // checkpoint at 992 asks for 1027.
        way.push_back({std::min(finger.x, kDesignSize.width - 2), finger.y});
    }
    return way;
}

// Every move hides the progress layer's buttons. The move that ends a task shows them again, but for the first wall.
TEST_F(Decoration, TheButtonsComeBackWithTheMoveThatEndsATask) {
    constexpr std::array<Vec2, 20> kGlueLine{{{29, 189},  {82, 206},  {146, 228}, {209, 242}, {271, 266},
                                              {333, 286}, {391, 301}, {443, 318}, {489, 333}, {534, 321},
                                              {587, 307}, {629, 294}, {672, 281}, {720, 267}, {767, 255},
                                              {817, 239}, {863, 225}, {904, 214}, {944, 202}, {992, 187}}};
    std::vector<Vec2> leftWall;
    // Four columns of checkpoints, each an x with its heights, 32 points in all.
    for (const auto& [x, ys] : std::initializer_list<std::pair<float, std::vector<float>>>{
             {108, {660, 590, 520, 450, 380, 310, 230, 150, 80}},
             {220, {650, 580, 510, 440, 370, 300, 230, 160}},
             {320, {640, 570, 500, 430, 360, 290, 220, 150}},
             {438, {630, 560, 490, 420, 350, 280, 210}}}) {
        for (const float y : ys) leftWall.push_back({x, y});
    }
    const struct {
        const char* task;
        Ref<Scene> (*createScene)();
        float wait;
        std::vector<Vec2> way;
        bool areButtonsShown;
    } kCases[] = {
        {"the glue", Phase4Wallview::createScene, 1, fingerOver({820, 310}, kGlueLine, {-35, 5}), true},
        {"the left wall", Phase4::createScene, 1, fingerOver({800, 290}, leftWall, {-115, -30}), false},
        {"a curtain", Phase4WindowView::createScene, 2.6f, {{220, 220}, {280, 240}, {340, 270}}, true},
        {"a chair in the bin", Phase4Dressup::createScene, 1, {{834, 195}, {400, 100}, {96, 33}}, true},
    };
    for (const auto& [task, createScene, wait, way, areButtonsShown] : kCases) {
        SCOPED_TRACE(task);
        openScene(game, createScene);
        game.waitForInput();
        game.wait(wait);
        // Fetched anew for each case, since each scene opened brings its own level and bar.
        const Progress_bar& progress = *Player::level()->progress_Bar;
        game.press(Player::inWindow(way.front()));
        // A small first move, enough to hide the buttons without going on to the next checkpoint.
        game.moveFinger(Player::inWindow(way.front() + Vec2{2, 0}));
        ASSERT_TRUE(Player::level()->isHolding());
        EXPECT_FALSE(progress.menu_Menu->isVisible());
        for (const Vec2 point : std::span(way).subspan(1)) {
            // Stops at the move that ended the task. Another one could hide the buttons again and
            // spoil the check below.
            if (!Player::level()->isHolding()) break;
            game.moveFinger(Player::inWindow(point));
        }
        EXPECT_FALSE(Player::level()->isHolding()) << "the task is not done";
        // Checked before the finger is lifted, so it is the move and not the release that brings
        // the buttons back.
        EXPECT_EQ(progress.menu_Menu->isVisible(), areButtonsShown);
        EXPECT_EQ(progress.next_Menu->isVisible(), areButtonsShown);
        game.release();
        game.wait(1);
    }
}

TEST_F(Decoration, TheRightWallIsRaisedOnceItIsPainted) {
    enterLevel(game, kDecoration);
    // Stays 0 if the view never reports that it is finished, which fails the check at the end.
    int z = 0;
    player.onMoment = [&](Player::Moment moment) {
        if (moment == Player::Moment::Finished) z = findPicture("Phase_4_Wall_View_Wall_part_02.png")->z();
    };
    EXPECT_TRUE(player.playView());
    EXPECT_EQ(z, 5);
}

// Only the walls' brush is narrowed in the wide window.
TEST_F(Decoration, TheBrushIsNarrowedOnTheWallsAlone) {
    using CreateScene = Ref<Scene> (*)();
    // Naming the pair's type once lets the second entry turn its function and its 1 into the same
    // type.
    for (const auto& [createScene, width] :
         {std::pair<CreateScene, float>{Phase4::createScene, 0.8f}, {Phase4ChairView::createScene, 1}}) {
        openScene(game, createScene);
        EXPECT_FLOAT_EQ(findPicture("Phase_4_Wall_View_Brush.png")->scale().x, width);
    }
}

// The scissors open and close every half second. Let go of in the curtain view, they start again by closing.
TEST_F(Decoration, TheCurtainsScissorsStartSnippingAgainWhenTheyAreLetGo) {
    constexpr const char* kOpen = "Phase_4_Card_View_scissor-1.png";
    constexpr const char* kClosed = "Phase_4_Card_View_scissor-2.png";
    const struct {
        const char* view;
        Ref<Scene> (*createScene)();
        const char* afterTheRelease;  // once the timer has turned again
    } kCases[] = {{"the card", Phase4CardView::createScene, kOpen},
                  {"the curtain", Phase4_certain_view::createScene, kClosed}};
    for (const auto& [view, createScene, afterTheRelease] : kCases) {
        SCOPED_TRACE(view);
        openScene(game, createScene);
        game.waitForInput();
        game.wait(0.6f);
        // Fixes the phase: the tap comes when the scissors have been seen closed.
        ASSERT_TRUE(game.waitUntil([&] { return findPicture(kClosed) != nullptr; }));
        game.tap({880, 375});
        // Longer than one half-second turn and shorter than two. From closed, the card's scissors
        // go on to open, while the curtain's begin again and show closed.
        game.wait(0.6f);
        EXPECT_NE(findPicture(afterTheRelease), nullptr);
    }
}

}  // namespace
}  // namespace game::test
