/*
 * Checks the animated characters in three layers: the cache that loads their data, the helpers
 * that act on their slots and animations, and the patches that follow a bone. The cache keeps its
 * data in the table mydata and its bookkeeping in the settings, so the first tests load characters
 * in a fixed order and compare both. The patch tests use a small skeleton built by hand, whose
 * numbers can be worked out. The last two play the real animations and hold them against places
 * that the game relies on.
 */
#include <set>

#include "Stage.h"
#include "platform_ext/SkeletonDataCache.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SkeletonSprite.h"

namespace game::test {
namespace {

using engine::kWhite;

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

class Characters : public Stage {
protected:
    // Loads the JSON file and the atlas of the same name. The character goes to whatever stage
    // points to at the time, so a test that shows a new layer assigns stage before the next call.
    SkeletonAnimation* add(const std::string& name) {
        return createSkeletonAnimation(stage, name + ".json", name + ".atlas", 1, {500, 100}, 0);
    }

    /// Its bone "arm" is at (10, 20), turned by 30 degrees under a parent turned by 90, and twice as long as wide.
    Skeleton* addArm() {
        auto data = make<SkeletonData>();
        // The root's turn of 90 degrees takes the arm's own place (20, -10) to (10, 20).
        data->bones = {{"root", {}, {.rotation = 90}}, {"arm", 0, {{20, -10}, 30, {2, 1}}}};
        return stage->addChild(make<Skeleton>(data));
    }
};

TEST_F(Characters, EachAtlasIsLoadedOnceInARunAndRecorded) {
    EXPECT_FALSE(settings().getBool("IsAppOpenFirsTime_Spine"));
    const auto* girl = &add("Girl")->data();
    add("Dog");
    stage = game.show(make<Layer>());
    // The files are no longer looked for where they were, so the second girl has to come from the
    // cache. The same address shows that she does.
    game.host.assets = game.host.scratch.path();
    EXPECT_EQ(&add("Girl")->data(), girl);

    EXPECT_EQ(mydata[1].data.get(), girl);
    // Slots are given out from 1 in the order of loading: the girl has 1, the dog 2, and 3 is the
    // next free one.
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_Dog.atlas"), 2);
    EXPECT_EQ(settings().getInt("SpineIndex"), 3);
    EXPECT_EQ(settings().getString("1001"), "Dog.atlas");
    EXPECT_EQ(settings().getInt("SpineResetData"), 1002);
}

TEST_F(Characters, ARelaunchFillsTheSlotsAfresh) {
    add("Girl");
    add("Dog");
    game.step();
    game.relaunch();
    EXPECT_FALSE(settings().getBool("SpineDataFlag_Girl.atlas"));
    stage = game.show(make<Layer>());
    EXPECT_GT(GetAnimationDuration(add("Dog"), "Barking"), 0);
    // The dog had slot 2 before the relaunch. Loaded first this time, it gets slot 1.
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_Dog.atlas"), 1);
}

TEST_F(Characters, AFlagLeftByAnInterruptedRunNeverGivesTheWrongSkeleton) {
    add("Girl");
    // The girl's slot, a placeholder, an empty slot and two outside the table.
    for (const int slot : {1, 50, 150, 200, -1}) {
        // Sets up what the settings hold when the flag says that the dog is loaded but its slot
        // belongs to something else. Both are written in each round, as loading the dog may change
        // them.
        settings().setBool("SpineDataFlag_Dog.atlas", true);
        settings().setInt("SpineDataIndexNumber_Dog.atlas", slot);
        EXPECT_NE(add("Dog")->data().findAnimation("Barking"), nullptr) << slot;
    }
}

TEST_F(Characters, AFullCacheStillLoads) {
    SkeletonDataCache::prepare();
    // This index lies outside the table. The dog is then loaded without a slot, and its flag stays
    // off so that no later call looks for it there.
    settings().setInt("SpineIndex", 200);
    EXPECT_GT(GetAnimationDuration(add("Dog"), "Idle"), 0);
    EXPECT_FALSE(settings().getBool("SpineDataFlag_Dog.atlas"));
}

TEST_F(Characters, OneThatWontLoadIsEmptyAndReportedOnce) {
    auto* nobody = createSkeletonAnimation(stage, "Nobody.json", "Dog.atlas", 1, {}, 0);
    EXPECT_EQ(GetAnimationDuration(nobody, "Idle"), 0);
    HideSlot(nobody, "Teddy-1");
    game.draw();
    // The failed load is the one error. The calls on the empty skeleton add none, and the dog
    // still loads from the atlas that was named in the failed attempt.
    EXPECT_THAT(game.takeErrors(), SizeIs(1));
    EXPECT_GT(GetAnimationDuration(add("Dog"), "Idle"), 0);
}

TEST_F(Characters, AShadowStaysDarkAndSparesItsOwner) {
    auto* dog = add("Dog");
    // The dog was loaded first, so slot 1 holds its data. Both skeletons share that data but keep
    // their own slot colours.
    auto* shadow = createSkeletonAnimationWithData(stage, mydata[1].data, 1, {}, 0);
    shadow->setDropShadow(false);
    shadow->setToSetupPose();
    const auto& slot = dog->data().slots.back().name;
    // The look comes after the return to the setup pose, which must not bring back the white.
    EXPECT_EQ(shadow->findSlot(slot)->color, (Color{26, 26, 26, 51}));
    EXPECT_EQ(dog->findSlot(slot)->color, kWhite);
    EXPECT_TRUE(CompareRunningAnimation(shadow, "Idle"));

    dog->setAnimation(1, "Idle", true);
    EXPECT_FALSE(CompareRunningAnimation(dog, "Idle")) << "only track 0 counts";
}

TEST_F(Characters, SlotsHideAndShowByNameAndByPartOfIt) {
    auto* girl = add("Doll_House_Girl");
    const auto teddies = [&] {
        return std::vector<int>{girl->findSlot("Teddy-1")->color.alpha, girl->findSlot("Teddy-2")->color.alpha};
    };
    HideSlotSubStr(girl, "Teddy");
    ShowSlot(girl, "Teddy-2");
    EXPECT_THAT(teddies(), ElementsAre(0, 255));
    // The log names the slot by its index in the data, not by its name.
    EXPECT_THAT(game.debugLog, Contains(format("Hidden %zu", *indexOf(girl->data().slots, "Teddy-1"))));
    ShowSlotSubStr(girl, "");
    HideSlot(girl, "Teddy-2");
    EXPECT_THAT(teddies(), ElementsAre(255, 0));
}

TEST_F(Characters, MisspelledNamesAreReported) {
    auto* dog = add("Dog");
    // Names are compared with their case: the dog has "Idle", not "idle". This and the unknown
    // slot make the two errors.
    EXPECT_EQ(GetAnimationDuration(dog, "idle"), 0);
    HideSlot(dog, "Teddy-1");
    EXPECT_THAT(game.takeErrors(), SizeIs(2));
}

TEST_F(Characters, ARandomTapIsAnyOfTheTapAnimations) {
    auto* girl = add("Girl");
    std::set<std::string> drawn;
    // If both are equally likely, 30 draws miss one of them about once in 500 million runs. The
    // set sorts the names, so their order below is fixed.
    for (int i = 0; i < 30; ++i) drawn.insert(GetRandomTapAnimation(girl));
    EXPECT_THAT(drawn, ElementsAre("Tap", "Tap_2"));
    EXPECT_TRUE(girl->userData);
    EXPECT_EQ(GetRandomTapAnimation(add("Dog")), "NOTFOUND");
}

TEST_F(Characters, APatchTakesItsBonesPlaceOwnTurnAndCrossedScale) {
    auto* patch = SkeletonSprite::create(kPicture, addArm());
    patch->AttachBone("arm", 5, 7, 0.5f, 0, 10);
    game.step();
    // The bone is at (10, 20) and the offset is (5, 7).
    EXPECT_THAT(patch->position(), IsAbout(15, 27));
    // The axes are crossed: the patch's width takes the bone's scale of 1 upwards, and its height
    // takes the bone's 2 along its length plus the 0.5 given above.
    EXPECT_THAT(patch->scale(), IsAbout(1, 2.5));
    // The patch turns the other way from the bone: -30 plus the offset of 10. The parent's 90
    // degrees are left out.
    EXPECT_FLOAT_EQ(patch->rotation(), -20);

    patch->CanUpdatePosition(false);
    patch->SetOffsetPosition(0, 0);
    patch->SetOffsetRotation(0);
    game.step();
    // With updates of the position off, the new offset does not move the patch to (10, 20). The
    // rotation goes on following the bone.
    EXPECT_THAT(patch->position(), IsAbout(15, 27));
    EXPECT_FLOAT_EQ(patch->rotation(), -30);
}

TEST_F(Characters, APatchNeedsItsPictureAndItsBone) {
    auto* arm = addArm();
    EXPECT_EQ(SkeletonSprite::create("missing.png", arm), nullptr);
    EXPECT_EQ(SkeletonSprite::create(nullptr, arm), nullptr);
    EXPECT_THAT(arm->children(), SizeIs(0));

    auto* patch = SkeletonSprite::create(kPicture, {0, 0, 10, 20}, arm);
    patch->AttachBone("leg", 5, 7);
    game.step();
    // There is no bone "leg", so the offset is not applied and the picture of 10 by 20 stays
    // centred on the origin. The two failed pictures and this bone make the three errors.
    EXPECT_EQ(patch->boundingBox(), (Rect{-5, -10, 10, 20}));
    EXPECT_THAT(game.takeErrors(), SizeIs(3));
}

TEST_F(Characters, TheDustStaysOnTheDogInEveryAnimation) {
    auto* dog = add("Dog");
    const std::pair<const char*, Vec2> places[] = {
        {"bone25", {-40, 40}}, {"bone28", {40, 40}}, {"root", {40, 140}}, {"face", {0, 220}}};
    for (const auto& [bone, offset] : places) {
        auto* dust = SkeletonSprite::create("Phs1_BathView_Dust.png", dog);
        dust->AttachBone(bone, offset.x, offset.y);
        // The patches are hidden so that the pixel read at their place is the dog's own.
        dust->setVisible(false);
    }
    for (const auto& animation : dog->data().animations) {
        dog->setAnimation(1, animation.name, false);
        game.wait(animation.duration / 3);
        for (const auto& dust : dog->children()) {
            // A patch's position counts from the dog, so the sum is its place in the window. Black
            // there would mean that the dog has moved out from under it.
            EXPECT_NE(game.pixelAt(dog->position() + dust->position()), kBlack) << animation.name;
        }
    }
    EXPECT_EQ(game.pixelAt({5, 5}), kBlack) << "what a patch beside the dog would lie on";
}

TEST_F(Characters, TheGirlOfTheLevelsHoldsHerThingsWhereThePlayerReachesForThem) {
    auto* girl = createSkeletonAnimation(stage, "Doll_House_Girl.json", "Doll_House_Girl.atlas", 1, {}, 0);
    // Hides slots, shows the one asked for, measures it and shows slots again, so that the next
    // look at the height of the girl takes her in whole.
    const auto boxOf = [&](const std::string& slot) {
        HideSlotSubStr(girl, "");
        ShowSlot(girl, slot);
        const Rect box = girl->boundingBox();
        ShowSlotSubStr(girl, "");
        return box;
    };
    // Where the bedroom takes the teddies from her arms, and where the kitchen's pot takes the place of hers.
    const std::pair<const char*, Rect> teddies[] = {{"Teddy-1", {-26, 120, 59, 87}}, {"Teddy-2", {33, 120, 60, 87}}};
    const Rect pot = Rect::around({46.5f, 175.5f}, {92.4f, 121.2f});

    for (const auto& animation : girl->data().animations) {
        SCOPED_TRACE(animation.name);
        girl->setAnimation(1, animation.name, false);
        // The name of an animation decides what she should hold: "dy" anywhere in it stands for
        // the teddies, and a start of "FlowerPot_Sad" for the pot. An animation added under
        // another name is expected to show neither.
        const bool holdsTeddies = animation.name.find("dy") != std::string::npos;
        const bool holdsPot = animation.name.starts_with("FlowerPot_Sad");
        for (float time = 0; time < animation.duration; time += 0.05f) {
            game.wait(0.05f);
            EXPECT_LE(girl->boundingBox().height, 420) << time;
            if (time < 0.15f) continue;  // while it flows out of the earlier animation
            for (const auto& [slot, place] : teddies) {
                const Rect box = boxOf(slot);
                // The teddies must be there throughout their own animations and absent from the
                // others, so a picture that shows up for a moment fails too.
                EXPECT_EQ(box.isEmpty(), !holdsTeddies) << slot << " at " << time;
                if (holdsTeddies) {
                    EXPECT_LT(distance(box.centre(), place.centre()), 8) << slot << " at " << time;
                }
            }
            // She puts it down in her happy one, and has it back in her hands for the sad one that follows.
            if (!animation.name.starts_with("FlowerPot")) {
                EXPECT_TRUE(boxOf("Flower_Pot").isEmpty()) << time;
            }
            // The other animations that start with "FlowerPot" get no check of the pot, as it may
            // be in her hands or not.
            if (!holdsPot) continue;
            // It rocks a little as she sighs.
            EXPECT_LT(distance(boxOf("Flower_Pot").centre(), pot.centre()), 1) << time;
            EXPECT_NEAR(boxOf("Flower_Pot").height, pot.height, 6) << time;
        }
    }
}

}  // namespace
}  // namespace game::test
