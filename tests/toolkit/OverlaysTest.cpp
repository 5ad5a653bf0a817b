/*
 * Checks what is laid over a screen for a while: particle bursts, the hints with their hand, arrow
 * and ring, and the loading screen. A test adds the overlay to the stage, makes a request with a
 * delay and then looks shortly before and after the moment at which something is due. The hints
 * share one set of sprites between their animations, so some tests start a second hint on the same
 * object to see that the first left it usable.
 */
#include "Stage.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/LoadingScreen.h"
#include "toolkit/ParticleSetup.h"

namespace game::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Overlays = Stage;

TEST_F(Overlays, TwoRequestsMakeOneBurstAtTheFirstTimeAndTheLastPlaceWhichEndsByItself) {
    auto* overlay = stage->addChild(ParticleSetup::create());
    overlay->ResetParticle(false, {100, 100}, 0.2f);
    overlay->ResetParticle(false, {300, 400}, 1);
    // The first request is due at 0.2 s and the second at 1 s. Nothing shows at 0.15 s, and by
    // 0.35 s the burst is there, at the place of the second.
    game.wait(0.15f);
    EXPECT_THAT(overlay->children(), IsEmpty());
    game.wait(0.2f);
    const auto* burst = find<ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_THAT(burst->position(), IsAbout(300, 400));
    EXPECT_GT(burst->particleCount(), 20);

    game.wait(2);
    EXPECT_EQ(burst->particleCount(), 0);
    // By now 2.35 s have passed, well beyond the 1 s of the second request, so a burst of its own
    // would have been heard.
    EXPECT_EQ(game.sounds.timesPlayed("particle 1.mp3"), 1);
}

TEST_F(Overlays, TheFinaleHasFourBursts) {
    stage->addChild(ParticleSetup::create())->ResetParticle(true, {}, 0);
    // Three bursts have begun by 1.4 s, and the fourth comes later. Those that have burnt out stay
    // in the tree, so the count below is of all four.
    game.wait(1.4f);
    EXPECT_THAT(findAll<ParticleSystem>(), SizeIs(3));
    game.wait(3);
    const auto bursts = findAll<ParticleSystem>();
    ASSERT_THAT(bursts, SizeIs(4));
    EXPECT_EQ(bursts[3]->file(), "sparkel4.plist");
    EXPECT_THAT(bursts[3]->position(), IsAbout(621, 122));
    EXPECT_EQ(game.sounds.timesPlayed("level finish particle.mp3"), 4);
}

TEST_F(Overlays, TheShineShowsInAShortVisitAfterALongWaitOutOfSight) {
    auto* shine = stage->addChild(make<ParticleSystem>("Phs2_Shine_Particle.plist"));
    shine->setPosition({100000, 100000});
    game.wait(30);
    // The reference is taken while the shine is far outside the window, so whatever it draws after
    // its return makes the pictures differ.
    const auto dark = game.screenshot().pixels;
    shine->setPosition(windowCentre());
    game.wait(0.2f);
    EXPECT_TRUE(game.screenshot().pixels != dark);
}

TEST_F(Overlays, TheHandBlinksAfterItsDelayUntilItIsHiddenWhichSparesTheArrow) {
    auto* hints = stage->addChild(HintAnimation::create());
    const Sprite& hand = *hints->handSprite;
    // Sets the arrow moving. Its action must still run after the hand has been hidden twice.
    hints->OneWayHintAnimation_dorvik(0, 0, 0, 100, 0, 100, 1);
    // The second round shows that a hidden hand can blink again, and that its delay counts afresh.
    // The looks come 0.9, 1.4 and 2.2 s after the request.
    for (int round = 0; round < 2; ++round) {
        hints->BlinkHint({200, 300}, 1);
        game.wait(0.9f);
        EXPECT_FALSE(hand.contains({200, 300}));
        game.wait(0.5f);
        EXPECT_EQ(hand.opacity(), 0);
        game.wait(0.8f);
        EXPECT_TRUE(hand.contains({200, 300}));
        EXPECT_EQ(hand.opacity(), 255);

        hints->HideHint();
        // A blink that went on would have brought the hand back during this second.
        game.wait(1);
        EXPECT_EQ(hand.opacity(), 0);
    }
    EXPECT_EQ(hints->arrowSprite->runningActions(), 1);
}

TEST_F(Overlays, SlidingHintsEndWhereTheyBegan) {
    auto* hints = stage->addChild(HintAnimation::create());
    const Sprite& hand = *hints->handSprite;
    hints->OneWayHintAnimation(0.5f, 100, 200, 300, 400, 3, 1);
    game.wait(1);
    // After the delay of 0.5 s the hand is halfway from (100, 200) to (300, 400), which is (200,
    // 300). This hint holds it 50 further right, hence 250, and hence 150 at the end.
    EXPECT_THAT(hand.position(), IsAbout(250, 300));
    game.wait(3.2f);
    EXPECT_THAT(hand.position(), IsAbout(150, 200));
    EXPECT_TRUE(hand.isVisible());
    EXPECT_EQ(hand.runningActions(), 0);

    hints->TwoWayHintAnimation(0, 100, 200, 300, 400, 1, 1);
    game.wait(1);
    // The hint that goes both ways has no such shift: it is at the far point after 1 s and back
    // after 2 s.
    EXPECT_THAT(hand.position(), IsAbout(300, 400));
    game.wait(1);
    EXPECT_THAT(hand.position(), IsAbout(100, 200));
}

TEST_F(Overlays, TheRingPulsesUntilItIsHidden) {
    auto* hints = stage->addChild(HintAnimation::create());
    hints->RoundHint_small({200, 300}, 0);
    game.wait(1.52f);
    // The look falls where the ring is about at its smallest, and still opaque.
    EXPECT_NEAR(hints->ringSprite->scale().x, 0.1, 0.02);
    EXPECT_EQ(hints->ringSprite->opacity(), 255);
    hints->HideHint();
    EXPECT_EQ(findPicture("Indication.png"), nullptr);
}

TEST_F(Overlays, TheLoadingScreenSpeaksTheLanguageAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> titles[] = {{"en", "title.png"},    {"zh", "Chinese(Simplified).png"},
                                                          {"fr", "French.png"},   {"de", "German.png"},
                                                          {"es", "Spanish.png"},  {"nl", "Dutch.png"},
                                                          {"ru", "Russian.png"},  {"ko", "Korean.png"},
                                                          {"ja", "Japanese.png"}, {"ar", "Arabic.png"},
                                                          {"hi", "Hindi.png"}};
    for (const auto& [language, title] : titles) {
        game.host.language = language;
        AddLoadingScreen(stage);
        EXPECT_NE(findPicture(title), nullptr) << language;
        EXPECT_THAT(find<Label>()->text(), testing::MatchesRegex(".+\\.\\.\\."));
        RemoveLoadingScreen(stage);
        // An empty stage also keeps the title of one language from being found in the next round.
        EXPECT_THAT(stage->children(), IsEmpty());
    }

    game.host.language = "fi";
    AddLoadingScreen(stage);
    EXPECT_THAT(stage->children(), SizeIs(2)) << "no title in that language";
    RemoveLoadingScreen(stage);
    // The second call finds no loading screen and must do nothing.
    RemoveLoadingScreen(stage);
    EXPECT_THAT(stage->children(), IsEmpty());
}

}  // namespace
}  // namespace game::test
