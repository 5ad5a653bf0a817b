/*
 * Checks the small helpers that screens are built from: factories for nodes, particles, hit tests,
 * counters, sounds, fonts, snapshots and physics bodies. The tests do not build on one another;
 * they share the Stage fixture, whose stage serves as the parent and whose game moves time, taps,
 * relaunches and collects errors. Several tests compare a helper's result with a plain reference
 * taken first or worked out from the size of the picture.
 */
#include <set>

#include "Stage.h"
#include "toolkit/Factories.h"
#include "toolkit/Lettering.h"
#include "toolkit/PhysicsHelpers.h"
#include "toolkit/Snapshot.h"
#include "toolkit/Sounds.h"

namespace game::test {
namespace {

using testing::SizeIs;

using Helpers = Stage;

// Each of the six calls names one file that won't load and must report it once. The background and
// the button also get a good picture, which must not be left on the stage by itself.
TEST_F(Helpers, AFactoryAddsNothingWhenItsFileWontLoad) {
    EXPECT_EQ(createSprite(stage, "no sprite.png", 1, 2, 3), nullptr);
    EXPECT_EQ(createSprite(stage, "no crop.png", Rect{0, 0, 5, 5}, 1, 2), nullptr);
    EXPECT_EQ(createBackground(stage, kPicture, "no wide.png"), nullptr);
    EXPECT_EQ(createButton(stage, "no button.png", kPicture, {}, 1, 2), nullptr);
    EXPECT_EQ(createLabel(stage, "text", "no font.ttf", 1, 2, 20, kBlack, 1), nullptr);
    EXPECT_EQ(AddParticle(stage, "no recipe.plist", {}, false, false, 0), nullptr);
    EXPECT_THAT(stage->children(), SizeIs(0));
    EXPECT_THAT(game.takeErrors(), SizeIs(6));
}

TEST_F(Helpers, AButtonCallsItsParent) {
    struct Screen : Layer {
        void onTap(MenuItem& sender) { tapped = &sender; }
        MenuItem* tapped = nullptr;
    };
    auto* screen = game.show(make<Screen>());
    const auto* button = createButton(screen, kPicture, kOtherPicture, &Screen::onTap, 300, 200);
    game.tap({300, 200});
    EXPECT_EQ(screen->tapped, button);
}

TEST_F(Helpers, ParticlesCanWaitOrTidyUpAfterThemselves) {
    const auto* waiting = AddParticle(stage, "Prtcl_Soap.plist", {}, true, false, 0);
    AddParticle(stage, "Dustbin.plist", {}, false, true, 0);
    game.wait(2);
    // The second system has removed itself, while the first is still there and has not let out a
    // particle.
    EXPECT_THAT(findAll<ParticleSystem>(), testing::ElementsAre(waiting));
    EXPECT_EQ(waiting->particleCount(), 0);
}

TEST_F(Helpers, OnlyADirectChildIsHitByItsScaledBox) {
    auto* holder = stage->addChild(make<Node>());
    holder->setPosition({300, 0});
    auto* sprite = createSprite(holder, kPicture, {0, 200});
    sprite->setScale(3);
    // This is half of the unscaled width. For a picture 100 wide it is 50, and the scaled box
    // reaches 150 from the centre. The point at 100 hits through the holder, but through the stage
    // the box ends at 350, so 351 misses.
    const float edge = sprite->size().width / 2;
    EXPECT_TRUE(isObjectIntersect({2 * edge, 200}, sprite, holder));
    EXPECT_TRUE(isObjectIntersect({300 + edge, 200}, sprite, stage));
    EXPECT_FALSE(isObjectIntersect({301 + edge, 200}, sprite, stage));
}

TEST_F(Helpers, CountersOutliveTheRun) {
    IncrementItem("up");
    IncrementItem("up");
    DecrementItem("down");
    game.step();
    game.relaunch();
    EXPECT_EQ(GetValueForKey("up"), 2);
    // A key that was not there counts from 0, and may go below it.
    EXPECT_EQ(GetValueForKey("down"), -1);
}

TEST_F(Helpers, EverySharedSoundIsPackagedAndTheSparklesVary) {
    for (const auto play : {TapSound, TapButtonSound, PopupOpenSound, PopupCloseSound, PutSound, ToolEntrySound})
        play();
    // If the four sparkles are drawn evenly, 40 draws miss one of them about once in 25,000 runs.
    for (int i = 0; i < 40; ++i) PlaySparkle();
    std::set<std::string> files;
    for (const auto& effect : game.sounds.played) files.insert(effect.file);
    // The set keeps each name once, so the sum also shows that no sparkle shares a file with the
    // six sounds above.
    EXPECT_THAT(files, SizeIs(6 + 4));
}

TEST_F(Helpers, BothFontsCanWriteEveryLanguage) {
    const auto table = PropertyList::load("MultiLanguage.plist");
    // The test stops here if the list is short, since the loops below would pass on an empty one
    // without checking a glyph.
    ASSERT_THAT(table->texts("Loading"), SizeIs(55));
    for (const Font& font : {systemFont(kRoundedFontName, 40), fontFromFile(kPlainFontFile, 40)}) {
        for (const auto& word : table->texts("Loading")) EXPECT_EQ(countMissingGlyphs(word, font), 0) << word;
    }
}

TEST_F(Helpers, ASnapshotIgnoresTheBannerSqueezeAndLeavesItInPlace) {
    createBackground(stage, "Loading_Bgipad.png");
    const Image plain = snapshotOf(*stage);
    EXPECT_EQ(plain.width, 1024);
    EXPECT_EQ(plain.at(1023, 767).alpha, 255);

    Scene& scene = *director().runningScene();
    // Squeezes the whole scene. Snapshots of the stage within it and of the scene itself must
    // still match the plain one, and the scale must be 0.8 afterwards.
    scene.setScaleY(0.8f);
    EXPECT_TRUE(snapshotOf(*stage).pixels == plain.pixels);
    EXPECT_TRUE(snapshotOf(scene).pixels == plain.pixels);
    EXPECT_EQ(scene.scale().y, 0.8f);
}

TEST_F(Helpers, ABoxComesToRestOnAWallThatABodyWithoutShapesFallsThrough) {
    b2World world({0, -10});
    b2Body* floor = AddWall(&world, 512, 10, 512, 0);
    b2Body* box = AddBox(&world, stage, kPicture, 320, 400);
    b2Body* ghost = AddBodyUsingShapes(&world, stage, "ball", 640, 400, true);
    b2Body* fixed = AddBodyUsingShapes(&world, stage, "ball", 64, 400, false);
    // This is five seconds, in which a body that nothing stops falls about 125 metres.
    for (int frame = 0; frame < 300; ++frame) world.Step(1.0f / 60, 8, 3);

    const Sprite* sprite = find<Sprite>();
    EXPECT_EQ(nodeOf(box), sprite);
    EXPECT_EQ(nodeOf(floor), nullptr);
    // There are 32 pixels to a metre, so 320 is 10 and the height of 400 is 12.5. The box rests
    // with its centre half a picture above the top of the wall, which lies at 10 pixels.
    EXPECT_NEAR(box->GetPosition().x, 10, 0.01);
    EXPECT_NEAR(box->GetPosition().y * 32, 10 + sprite->size().height / 2, 1);
    EXPECT_LT(ghost->GetPosition().y, 0);
    EXPECT_EQ(fixed->GetPosition().y, 12.5f);
}

}  // namespace
}  // namespace game::test
