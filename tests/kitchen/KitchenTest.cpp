/*
 * Plays single views of the kitchen level in a headless game and checks what a player would see
 * and hear. A test opens a view by its number, sends touches, lets game time pass, and then reads
 * sprites, canvas pixels, recorded sounds or the level's own state. The progress, the running
 * screen and the chosen level are globals which the game changes as it is played, so their order
 * of setting matters. Points of the layer go through Player::inWindow before they reach the game,
 * while bare points are already those of the window.
 */
#include <gmock/gmock.h>

#include "menus/LevelScreen.h"
#include "menus/StickerView.h"
#include "platform_ext/SkeletonAnimation.h"
#include "support/KitchenScript.h"
#include "support/MenuPlayer.h"
#include "support/OpenView.h"
#include "support/SceneSearch.h"
#include "support/ViewContents.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KitchenTest : public testing::Test {
protected:
    /// Once everything has come in.
    LevelLayer& open(int view) {
        // The progress is a global that outlives the view. Left high, it could bring up the
        // sticker wall in the middle of a test, as the value 20 does on purpose in
        // TheStickerWallLetsGoOfAHeldTool.
        check_progress_value = 0;
        LevelLayer& level = openView(game, kKitchen, view);
        game.wait(2.2f);
        return level;
    }

    /// Between two points of the layer, and until what was dropped has come to rest.
    void drag(Vec2 from, Vec2 to) {
        game.drag(Player::inWindow(from), Player::inWindow(to));
        game.wait(0.6f);
    }

    // The rectangle is kept small so that a scrape works on the tiles at the point and the order
    // of scraping stays in the test's hands.
    void scrapeAt(Vec2 point) { player.sweep(kTrowel, Rect::around(point, {10, 10})); }

    // Must stand before the player, which is built from it: members are built in the order of
    // their declaration and destroyed in reverse.
    HeadlessGame game;
    Player player{game};
};

TEST_F(KitchenTest, IsPlayedFromItsCardToAPhotoAndOnToTheNextLevel) {
    enterLevel(game, kKitchen);
    ASSERT_TRUE(player.playLevel());

    EXPECT_EQ(RunningScreen, 19);
    // 17 steps of 2, counted from 0, although this test does not go through open().
    EXPECT_EQ(check_progress_value, 34);
    EXPECT_EQ(player.stickerWallsSeen, 1);
    EXPECT_THAT(game.sounds.loops(), IsEmpty());
    // The name holds the photo's id, 0 for the first one, and then the number of the level.
    EXPECT_TRUE(Image::loadPng(writablePath("My_Album_0_3.png")).has_value());

    game.waitForInput();
    game.tapPicture("Setting_nxt.png");
    EXPECT_EQ(which_level, kDecoration);
}

TEST_F(KitchenTest, AWrongDropGoesHome) {
    struct Case {
        int view;
        const char* picture;
        Vec2 home;
    };
    for (const Case& each :
         {Case{4, "Tiles.png", {865, 234}}, Case{5, "SecondView_Tiles2.png", {173, 173}},
          Case{8, "TableView_object_1.png", {171, 288}}, Case{13, "BassingView_Plate_2.png", {718, 246}}}) {
        SCOPED_TRACE(each.picture);
        open(each.view);
        const Sprite* piece = findPicture(each.picture);
        game.press(Player::inWindow(each.home));
        // The finger stops at y 500 and the piece hangs at 620, so these views carry a piece 120
        // above the touch. Other tests here choose their drop points with that in mind.
        game.slideTo(Player::inWindow({100, 500}));
        EXPECT_LT(distance(piece->position(), {100, 620}), 1) << "it is carried above the finger";
        game.release();
        game.wait(0.4f);
        // Compared exactly: the piece must be put back on its home, not merely near it, once the
        // 0.4 s have passed.
        EXPECT_EQ(piece->position(), each.home);
    }
}

TEST_F(KitchenTest, TheGirlGetsHerPotBackAfterAWrongDrop) {
    const LevelLayer& level = open(12);
    // The pot in her hands is a slot of the skeleton and no sprite. Taking it makes the slot
    // transparent and creates a separate sprite to carry; a wrong drop removes that sprite and
    // shows the slot again. Both sides are checked, so that there are never two pots or none.
    const auto& herPot = *find<SkeletonAnimation>()->findSlot("Flower_Pot");
    game.press(Player::inWindow({293, 271}));
    game.slideTo({100, 500});
    EXPECT_EQ(herPot.color.alpha, 0);
    EXPECT_NE(findPicture("PotView_Pot.png"), nullptr);

    game.release();
    game.wait(0.4f);
    EXPECT_EQ(herPot.color.alpha, 255);
    EXPECT_EQ(findPicture("PotView_Pot.png"), nullptr);
    EXPECT_FALSE(level.isFinished());
}

TEST_F(KitchenTest, ALaidTileStaysAndItsGapTakesNoOther) {
    const LevelLayer& level = open(4);
    const auto tiles = findPictures("Tiles.png");
    // With the lift of 120, a finger at y 345 lays the tile at 465. The second drag tries to pull
    // that laid tile down to 237, and the third presses where it would then lie. The last one
    // offers another tile to the filled gap, from which it has to return to (849, 464).
    drag({865, 234}, {362, 345});
    drag({362, 465}, {362, 117});
    drag({362, 237}, {590, 116});
    drag({849, 464}, {362, 345});

    EXPECT_EQ(tiles[2]->position(), (Vec2{362, 465}));
    EXPECT_EQ(tiles[1]->position(), (Vec2{849, 464}));
    EXPECT_FALSE(level.isFinished());
}

TEST_F(KitchenTest, WasteInTheBucketCannotBeThrownAgain) {
    const LevelLayer& level = open(5);
    drag({173, 173}, {700, 285});
    ASSERT_EQ(findPicture("SecondView_Tiles2.png"), nullptr);
    // The waste was let go with the finger at y 285 and so hung at 405, the height that is pressed
    // here.
    game.press(Player::inWindow({758, 405}));
    EXPECT_FALSE(level.isHolding());
}

TEST_F(KitchenTest, OfTwoDishesUnderTheFingerTheUpperIsTaken) {
    open(13);
    drag({844, 156}, {320, 146});
    // The upper plate settles in a place of its own, not where the finger let go at (320, 146).
    // The lower one must not have moved along with it.
    EXPECT_EQ(findPicture("BassingView_Plate_3.png")->position(), (Vec2{455, 134}));
    EXPECT_EQ(findPicture("BassingView_Plate_1.png")->position(), (Vec2{775, 130}));
}

TEST_F(KitchenTest, AfterTheLastPopInputComesBackBeforeTheNextView) {
    for (const int view : {10, 18}) {
        const LevelLayer& level = open(view);
        while (!level.isFinished()) {
            game.waitForInput();
            Player::script().attempt(player);
        }
        // The number of the next view is set as soon as this one is finished, while the old scene
        // is still running.
        EXPECT_EQ(RunningScreen, view + 1);
        // Waits for whichever comes first, the input or the change of scene. The check after it
        // then tells which it was: had the scene begun to change before the input returned, it
        // would fail.
        ASSERT_TRUE(game.waitUntil([] { return input().isEnabled() || director().isChangingScene(); }));
        EXPECT_FALSE(director().isChangingScene()) << "in view " << view;
        game.waitForInput();
    }
}

TEST_F(KitchenTest, TheStickerWallLetsGoOfAHeldTool) {
    // Set by hand and followed by openView, since open() would put the progress back to 0 and no
    // wall would come.
    check_progress_value = 20;
    const LevelLayer& level = openView(game, kKitchen, 15);
    game.press({800, 250});
    game.moveFinger({700, 250});
    ASSERT_THAT(game.sounds.loops(), ElementsAre("Cleaning Sponge.mp3"));

    // The finger is still down when the wall arrives, so the layer has to drop the tool and end
    // its loop by itself. The release comes while the wall is up, and after the wall has gone the
    // hand must be back at its starting place.
    ASSERT_NE(game.waitFor<StickerView>(), nullptr);
    EXPECT_THAT(game.sounds.loops(), IsEmpty());
    game.release();
    leaveStickerWall(game);
    game.wait(0.6f);
    EXPECT_FALSE(level.isHolding());
    EXPECT_EQ(findPicture(kSoapHand.picture)->position(), (Vec2{836, 180}));
}

TEST_F(KitchenTest, TilesScrapedOutOfTurnCountOnlyWhenScrapedAgainInTurn) {
    const LevelLayer& level = open(2);
    // Too early, so it does not count: the three upper spots that follow leave the view
    // unfinished, and the same scrape finishes it once it is repeated after them.
    scrapeAt({390, 190});
    for (const Vec2 top : {Vec2{290, 570}, Vec2{440, 570}, Vec2{450, 510}}) scrapeAt(top);
    EXPECT_FALSE(level.isFinished());

    scrapeAt({390, 190});
    EXPECT_TRUE(level.isFinished());
}

TEST_F(KitchenTest, EachViewBuildsItsOwnPicturesAndHidesWhatItsCanvasCopies) {
    struct Case {
        int view;
        const char* picture;
        // How many such sprites the scene holds, whether or not they can be seen.
        long built;
        // How many of them findPictures reports. With 1 built and 0 in sight, the sprite exists
        // but is hidden because the canvas shows its copy; with 0 and 0 it was not created at all.
        long inSight;
    };
    const Case cases[]{
        // nothing over the dirt, the tiles or the plates
        {2, "SecondView_Shard1.png", 0, 0},
        {2, "SecondView_Shard2.png", 0, 0},
        {4, "Tiles_Glow.png", 0, 0},
        {5, "SecondView_Fluff.png", 0, 0},
        {6, "SecondView_Fluff_Wide.png", 0, 0},
        {13, "BassingView_Stains_1.png", 0, 0},
        {13, "BassingView_Stains_3.png", 0, 0},
        // the girl has her shadow only the first time she cheers
        {10, "char_shadow_main.png", 1, 0},
        {12, "char_shadow_main.png", 0, 0},
        {18, "char_shadow_main.png", 0, 0},
        // what the canvas shows is not left standing under it
        {2, "SecondView_Object2.png", 1, 0},
        {6, "SecondView_Dust.png", 1, 0},
        {11, "TableView_Dust.png", 1, 0},
        {11, "TableView_Water.png", 1, 0},
        {17, "BassingView_Bubble_plate_1.png", 2, 0},
        {17, "BassingView_Bubble_Cup.png", 1, 0},
        // but what the glue is spread over, and what the spray wets, is
        {3, "SecondView_Object1.png", 1, 1},
        {9, "TableView_Dust.png", 1, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picture);
        open(each.view);
        const auto sprites = findAll<Sprite>();
        EXPECT_EQ(std::ranges::count(sprites, std::string(each.picture), &Sprite::picture), each.built)
            << "in view " << each.view;
        EXPECT_EQ(std::ssize(findPictures(each.picture)), each.inSight) << "in view " << each.view;
    }
}

TEST_F(KitchenTest, ANewTileLiesStraightAndAtItsFullSize) {
    open(4);
    // Looks the tiles up anew at each call, so that the second check reads them as they lie after
    // the drop. Scale and rotation are compared exactly, which catches a tile left slightly turned
    // or shrunk by an animation.
    const auto straightAndFull = [] {
        return std::ranges::all_of(findPictures("Tiles.png"), [](const Sprite* tile) {
            return tile->scale() == Vec2{1, 1} && tile->rotation() == 0;
        });
    };
    EXPECT_TRUE(straightAndFull());
    drag({865, 234}, {100, 500});
    EXPECT_TRUE(straightAndFull()) << "after a wrong drop";
}

TEST_F(KitchenTest, TheWallToolsParticlesGoOnWhereTheLastStrokeLeftThem) {
    struct Case {
        int view;
        const char* tool;
        const char* particles;
        // Whether the second press, before any move, finds the emitter at ParkPosition instead of
        // where the first stroke ended.
        bool isParked;
    };
    for (const Case& each : {Case{2, "SecondView_Object3.png", "CementTiles.plist", false},
                             Case{3, "SecondView_Glue.png", "GlueParticle.plist", false},
                             Case{7, "SecondView_Brush.png", "Phs2_Shine_Particle.plist", true}}) {
        SCOPED_TRACE(each.tool);
        open(each.view);
        // Taken from the sprite's box in the window, hence pressed without a conversion.
        const Vec2 grip = windowBox(*findPicture(each.tool)).centre();
        game.press(grip);
        game.slideTo(grip - Vec2{150, 0});
        game.release();
        game.wait(1);
        // The same spot is pressed again without a move, so a position other than the parked one
        // can only stem from the earlier stroke. In either case the particles must be emitting
        // already.
        game.press(grip);
        game.wait(0.1f);
        const auto particles = findAll<ParticleSystem>();
        const auto trail = std::ranges::find(particles, std::string(each.particles), &ParticleSystem::file);
        ASSERT_NE(trail, particles.end());
        EXPECT_TRUE((*trail)->isEmitting());
        EXPECT_EQ((*trail)->position() == ParkPosition, each.isParked);
        game.release();
    }
}

TEST_F(KitchenTest, AToolTakenByAnEmptyCornerStillReachesAllOfItsWork) {
    struct Case {
        int view;
        Vec2 corner;
    };
    for (const Case& each : {Case{6, {1020, 530}}, Case{15, {1000, 640}}}) {
        const LevelLayer& level = open(each.view);
        game.press(each.corner);
        // Goes to and fro across the window from y 760 down to 10, in at most 16 rows 50 apart.
        // Since the tool is held by its corner, its working part is far from the finger, and the
        // rows must still bring it everywhere it is needed.
        for (int y = 760; y > 0 && !level.isFinished(); y -= 50) {
            game.slideTo({5, static_cast<float>(y)});
            game.slideTo({1015, static_cast<float>(y)});
        }
        EXPECT_TRUE(level.isFinished()) << "view " << each.view;
        game.release();
    }
}

TEST_F(KitchenTest, TheFourthFlowerNeverLooksPaintedUntilItIs) {
    const Vec2 redPetal{590, 520};
    // Takes 12 samples 0.1 s apart and keeps the lowest green, so that the moment of the blink at
    // which the petal looks reddest decides. A single sample could fall on a harmless moment.
    const auto leastGreenInABlink = [&] {
        int least = 255;
        for (int i = 0; i < 12; ++i) {
            game.wait(0.1f);
            // The channel is narrower than an int, and std::min would not accept two different
            // types without the explicit one.
            least = std::min<int>(least, game.pixelAt(redPetal).green);
        }
        return least;
    };
    open(7);
    EXPECT_GT(leastGreenInABlink(), 190);
    player.sweep({"SecondView_Brush.png", {-80, -100}}, Rect::around(redPetal, {30, 30}), 10);
    EXPECT_LT(leastGreenInABlink(), 140);
}

TEST_F(KitchenTest, TheGlueIsSpreadOverTheBareWallAlone) {
    open(3);
    // ElementsAre wants exactly these names in this order, so a picture left over from another
    // view fails the test as much as a missing one.
    EXPECT_THAT(picturesInSight(),
                ElementsAre("SecondView_Background.png", "SecondView_Glue.png", "SecondView_Glue_Handle.png",
                            "SecondView_Liquid.png", "SecondView_Object1.png"));
    EXPECT_TRUE(canvasHolds({{.picture = "SecondView_Background.png", .position = kDesignCentre},
                             {.picture = "SecondView_Object1.png", .position = {478, 351}}}));
}

TEST_F(KitchenTest, TheGirlCheersBeforeTheWallAlone) {
    for (const int view : {10, 18}) {
        open(view);
        auto pictures = picturesInSight();
        // The balloons and whatever is there to be popped belong to the view; what remains must be
        // the wall and nothing else.
        std::erase_if(pictures, [](const std::string& picture) {
            return picture == "Phs1_Common_View_Balloon6.png" || picture.starts_with("Dish_Poping_");
        });
        EXPECT_THAT(pictures, ElementsAre("SecondView_Background.png")) << view;
    }
}

TEST_F(KitchenTest, OneLongMoveWipesAllAlongItsPath) {
    open(11);
    const Vec2 midway{500, 300};
    const Color wet = game.pixelAt(midway);
    game.press({885, 487});
    game.moveFinger({885, 340});
    // A single move of 785 to the left, with no touch reported in between. The point midway lies
    // 40 below this line, so it gets wiped only if the layer fills in the path between the two
    // ends.
    game.moveFinger({100, 340});
    EXPECT_GT(game.pixelAt(midway).red, wet.red + 30);
}

TEST_F(KitchenTest, TheLastSquelchOfTheSpongeEndsByItselfWhenTheTableIsClean) {
    const LevelLayer& level = open(11);
    game.press({885, 487});
    // Up to 10 rows, each slanting down by 20 on its way to the right, so that the way back covers
    // what lies between them.
    for (int y = 420; y > 40 && !level.isFinished(); y -= 40) {
        game.slideTo({40, static_cast<float>(y)});
        game.slideTo({960, static_cast<float>(y - 20)});
    }
    ASSERT_TRUE(level.isFinished());
    const double finished = game.now();
    // Longer than the sound's one second, and with the finger still down, so that neither the
    // release nor the end of the test can be what stops it.
    game.wait(1.1f);
    game.release();

    const auto& played = game.sounds.played;
    // Searched from the back for the last one played once; the looped plays of the same file are
    // passed over.
    const auto last = std::ranges::find_if(played.rbegin(), played.rend(), [](const RecordedAudio::Effect& effect) {
        return effect.file == "Cleaning Sponge.mp3" && !effect.loop;
    });
    ASSERT_NE(last, played.rend());
    ASSERT_LE(last->startedAt, finished);
    ASSERT_TRUE(last->stoppedAt.has_value());
    EXPECT_NEAR(*last->stoppedAt - last->startedAt, 1, 0.05) << "it was not cut when the table was done";
}

TEST_F(KitchenTest, TheSoapHandAndTheShowerStopAtTheirLimits) {
    open(15);
    game.press({836, 180});
    game.moveFinger({836, 700});
    // The finger went up to 700, but the hand stays behind at its limit. The shower below does the
    // same at x 200 while the finger goes on to 10.
    EXPECT_NEAR(findPicture(kSoapHand.picture)->position().y, 450, 1.1);
    game.release();

    open(17);
    game.press({900, 484});
    game.moveFinger({10, 484});
    EXPECT_NEAR(findPicture(kHandShower.picture)->position().x, 200, 1.1);
}

TEST_F(KitchenTest, TheCupNeedsFiftyFramesOfRubbing) {
    const LevelLayer& level = open(16);
    game.press({836, 180});
    game.moveFinger({520, 360});  // the sponge covers all of it
    // 45 frames and then 6 more enclose the fifty, with a little room on both sides for frames
    // that the press and the move may take.
    game.step(45);
    EXPECT_FALSE(level.isFinished());
    game.step(6);
    EXPECT_TRUE(level.isFinished());
}

TEST_F(KitchenTest, TheWashingRoundsFollowOneAnotherBeforeTheSameSinkWithoutAFade) {
    struct Case {
        int view;
        float secondsToNextView;
        bool fades;
    };
    for (const Case& each : {Case{14, 1, false}, Case{15, 1, false}, Case{16, 2, true}}) {
        SCOPED_TRACE(each.view);
        const LevelLayer& level = open(each.view);
        while (!level.isFinished()) {
            game.waitForInput();
            Player::script().attempt(player);
        }
        const double finished = game.now();
        // Kept only to notice that another scene is running, and not dereferenced after the
        // change.
        const Scene* washing = director().runningScene();
        ASSERT_TRUE(game.waitUntil([&] { return director().runningScene() != washing; }));
        EXPECT_NEAR(game.now() - finished, each.secondsToNextView, 0.05);
        // While a fade lasts, the running scene is the transition itself, so its type tells
        // whether there is one.
        EXPECT_EQ(dynamic_cast<const TransitionFade*>(director().runningScene()) != nullptr, each.fades);
        EXPECT_EQ(input().isEnabled(), !each.fades) << "without a fade the next round takes touches at once";
    }
}

TEST_F(KitchenTest, CurtainsAreTakenByTheirDrapesAndTheNewestIsTakenFirst) {
    struct Case {
        Vec2 touch;
        const char* taken;
    };
    const Case cases[]{
        {{496, 500}, "Dressup_Curtain_1.png"},     // its left drape, above the top
        {{846, 140}, "Dressup_Curtain_1.png"},     // its right drape, below the top
        {{671, 500}, nullptr},                     // between its drapes
        {{500, 400}, "Dressup_Curtain_Up_1.png"},  // where a drape of each lies, the top lies over the curtain
        {{850, 240}, "Dressup_Curtain_Up_1.png"},
        {{675, 320}, nullptr},  // between the top's drapes
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.touch.x);
        const LevelLayer& level = open(19);
        // A held curtain hangs 70 above the finger and centres on it. A touch at (496, 500) that
        // moves down by 40 therefore puts it at (496, 530), wherever on the drape it was taken.
        const Vec2 lift{0, 70};
        game.press(Player::inWindow(each.touch));
        game.moveFinger(Player::inWindow(each.touch - Vec2{0, 40}));
        EXPECT_EQ(level.isHolding(), each.taken != nullptr);
        if (each.taken != nullptr) {
            EXPECT_LT(distance(findPicture(each.taken)->position(), each.touch - Vec2{0, 40} + lift), 1);
        }
        game.release();
    }
}

TEST_F(KitchenTest, PraiseNeverTalksOverTheViewsOwnLine) {
    for (const bool isLineOver : {false, true}) {
        openView(game, kKitchen, 12);
        // Gives the view's own line time to end. Without the wait the pot is dropped while the
        // line is still being spoken.
        if (isLineOver) game.wait(3);
        game.press(Player::inWindow({293, 271}));
        game.slideTo(Player::inWindow({621, 240}));
        game.wait(0.5f);
        // Counted before the release, so that the difference holds just what the drop set off: the
        // pot's sound alone, or praise as well.
        const auto before = game.sounds.played.size();
        game.release();
        ASSERT_EQ(RunningScreen, 13);
        EXPECT_EQ(game.sounds.played.size() - before, isLineOver ? 2 : 1) << "the pot's sound, and perhaps praise";
    }
}

TEST_F(KitchenTest, TheBackKeyInTheOpeningCancelsTheNextView) {
    open(1);
    game.pressBack();
    // Long enough for the change to the next view to come due, had the back key not cancelled it.
    game.wait(5);
    EXPECT_NE(find<LevelScreen>(), nullptr);
    EXPECT_EQ(RunningScreen, 1);
}

}  // namespace
}  // namespace game::test
