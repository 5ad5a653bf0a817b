/*
 * Squeezes the running scene vertically to clear a strip for an advert, and checks the animation,
 * the settings and what happens when scenes change. A request enters as text through
 * onScaleMyView; its leading whole number plus one becomes the percentage in ScalePixels, so "90"
 * gives a y scale of 0.91. The fixture starts with one scene running and a second in reserve, and
 * game time moves on as a test steps or waits.
 */
#include <gmock/gmock.h>

#include "platform_ext/ScaledScenes.h"
#include "shell/Globals.h"
#include "shell/demoClass.h"
#include "support/HeadlessGame.h"

namespace game::test {
namespace {

Ref<Scene> brightScene() {
    auto picture = make<Sprite>("Splash.png");
    picture->setPosition(windowCentre());
    return Scene::holding(picture);
}

class Squeeze : public testing::Test {
protected:
    Squeeze() {
        replaceSceneScaled(first);
        game.step();
    }

    void squeeze() {
        demoClass::onScaleMyView("90");
        game.wait(0.6f);
    }

    // Declared before the scenes, so that the engine exists when they are made.
    HeadlessGame game;
    Ref<Scene> first = brightScene();
    Ref<Scene> second = brightScene();
};

TEST_F(Squeeze, TakesHalfASecondAndIsLogged) {
    demoClass::onScaleMyView("90");
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_THAT(game.debugLog, testing::IsSupersetOf({"Scale : 0.910000", "90 View Scale"}));
    // Halfway through the half second the scale is 1 - 0.09 / 2 = 0.955.
    game.wait(0.25f);
    EXPECT_NEAR(first->scale().y, 0.955, 0.005);
    game.wait(0.3f);
    EXPECT_FLOAT_EQ(first->scale().y, 0.91f);
    EXPECT_EQ(first->scale().x, 1);
}

TEST_F(Squeeze, FreesTheStripOfTheBanner) {
    // At 0.91 the strip is 0.09 * 768 = 69 pixels deep, so 66 lies inside it and 72 on the
    // picture; 767 shows that the far edge stays covered.
    for (const bool isAtBottom : {true, false}) {
        settings().setBool("Ad_Gravity_Bottom", isAtBottom);
        squeeze();
        const auto isFree = [&](float depth) { return game.pixelAt({5, isAtBottom ? depth : 768 - depth}) == kBlack; };
        EXPECT_TRUE(isFree(66));
        EXPECT_FALSE(isFree(72));
        EXPECT_FALSE(isFree(767));
    }
}

TEST_F(Squeeze, ARequestForTheScaleItHasDoesNothing) {
    // "99" asks for 100 percent, which the scene has. The planted 0.5 would be overwritten if the
    // request went any further.
    settings().setFloat("Scale_Ratio", 0.5f);
    demoClass::onScaleMyView("99");
    EXPECT_EQ(first->runningActions(), 0);
    EXPECT_EQ(settings().getFloat("Scale_Ratio"), 0.5f);
}

TEST_F(Squeeze, ReadsTheLeadingNumberOfItsText) {
    const std::pair<const char*, float> cases[] = {{" 85.7%", 86}, {"+80", 81}, {"-3", -2}, {"none", 1}, {"", 1}};
    for (const auto& [text, percent] : cases) {
        demoClass::onScaleMyView(text);
        EXPECT_EQ(ScalePixels, percent) << text;
    }
}

TEST_F(Squeeze, PassesThroughAFadeToTheNextScene) {
    demoClass::onScaleMyView("90");
    game.step(5);
    const auto fade = make<TransitionFade>(0.5f, second);
    replaceSceneScaled(fade);
    game.wait(0.25f);
    EXPECT_EQ(first->scale().y, 1);
    EXPECT_FLOAT_EQ(fade->scale().y, 0.91f);
    EXPECT_EQ(second->scale().y, 1) << "or it would be squeezed twice";
    game.wait(0.4f);
    EXPECT_EQ(director().runningScene(), second.get());
    EXPECT_FLOAT_EQ(second->scale().y, 0.91f);
}

TEST_F(Squeeze, ReplacingWithThePendingSceneChangesNothing) {
    replaceSceneScaled(second);
    // No step has run since the first call, so the scene is still pending; a second pass would
    // apply this ratio to it.
    settings().setFloat("Scale_Ratio", 0.5f);
    replaceSceneScaled(second);
    EXPECT_EQ(second->scale().y, 1);
}

TEST_F(Squeeze, AnUncoveredSceneIsSqueezedOnlyForALoadedAdvert) {
    const struct {
        bool hasAdView;
        bool isAdLoaded;
        float popped;
        float uncovered;
    } cases[] = {{false, true, 0.91f, 1}, {true, false, 1, 1}, {true, true, 1, 0.8f}};
    squeeze();
    settings().setFloat("AdScaleRatio", 0.8f);
    for (const auto& advert : cases) {
        pushSceneScaled(second);
        game.step();
        EXPECT_EQ(first->scale().y, 1);
        settings().setBool("AdView", advert.hasAdView);
        settings().setBool("isAdLoaded", advert.isAdLoaded);
        popSceneScaled();
        game.step();
        EXPECT_FLOAT_EQ(second->scale().y, advert.popped);
        EXPECT_FLOAT_EQ(first->scale().y, advert.uncovered);
    }
    // The loop leaves one scene on the stack, so this pop ends the director.
    popSceneScaled();
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace game::test
