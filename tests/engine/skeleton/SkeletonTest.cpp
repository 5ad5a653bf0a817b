/*
 * Checks skeletons from the loading of an atlas and a bone file to their animated drawing. A small
 * doll, whose hand is 100 to the right of its root, is loaded for each test; animations go on
 * numbered tracks, time passes, and the hand's place, the box or a pixel is compared. Loaded data
 * can be shared, while the pose and the slot colours belong to each skeleton. Damaged copies of
 * the two texts show that a failed load gives a report and an empty skeleton.
 */
#include "support/EngineTest.h"

namespace game::test {
namespace {

using testing::Not;

// Each region is x, y, width and height on the page, then a name that may hold spaces.
constexpr const char* kAtlas = "page.png\n0 0 16 16 red part\n16 0 16 16 green part\n";
// "raise" turns the root by 90 degrees in a second and swaps the red glove for the green one at
// 0.5, while "slide" only moves the root by 60. The tests of tracks and of changes rely on each
// leaving alone what the other keys.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
  "attachments": [{"name": "open", "region": "red part", "width": 40, "height": 20},
                  {"name": "shut", "region": "green part", "width": 40, "height": 20}],
  "slots": [{"name": "glove", "bone": "hand", "attachment": "open"}],
  "animations": [
    {"name": "raise", "duration": 1, "bones": {"root": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}]}},
     "slots": {"glove": {"attachment": [{"time": 0.5, "name": "shut"}]}}},
    {"name": "slide", "duration": 1, "bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": 60}]}}},
    {"name": "curves", "duration": 2, "bones": {"root": {"translate": [
      {"time": 0, "curve": "stepped"}, {"time": 1, "y": 100, "curve": [0.333, 0, 0.667, 0]}, {"time": 2, "y": 180}]}}}]
})";

std::string replaced(std::string text, const std::string& part, const std::string& with) {
    // Changes the first match only. A part that is not found makes replace throw, so a case that
    // no longer fits the text cannot pass unnoticed.
    return text.replace(text.find(part), part.size(), with);
}

class Skeletons : public EngineTest {
protected:
    Skeletons() {
        addPicture("page.png", twoHalves(32, 16));
        doll = addDoll(load(kSkeleton, kAtlas));
    }

    static Ref<const SkeletonData> load(const std::string& skeleton, const std::string& atlasText, float scale = 1) {
        addFile("doll.json", skeleton);
        addFile("doll.atlas", atlasText);
        const auto atlas = Atlas::load("doll.atlas");
        // Without an atlas the skeleton file is not read, so a bad atlas brings no complaint about
        // the skeleton. The null result makes an empty one.
        return atlas ? SkeletonData::load("doll.json", *atlas, scale) : nullptr;
    }

    Skeleton* addDoll(Ref<const SkeletonData> data, Vec2 position = {300, 300}) {
        auto* added = stage->addChild(make<Skeleton>(std::move(data)));
        added->setPosition(position);
        return added;
    }

    // Counted from the doll's own position, so at rest it is 100, 0.
    [[nodiscard]] Vec2 hand() const { return doll->findBone("hand")->worldPosition(); }
    // To be called only with an animation on track 1.
    [[nodiscard]] std::string playing() const { return doll->currentAnimation(1)->name; }

    Skeleton* doll = nullptr;
};

TEST_F(Skeletons, PictureAndBoxFollowThePoseWhichHoldsAtTheEnd) {
    EXPECT_THAT(doll->boundingBox(), IsBox(380, 290, 40, 20));
    doll->setAnimation(1, "raise", false);
    step();
    EXPECT_EQ(pixelAt({400, 300}), kRed);
    wait(3);
    // Bone angles run anticlockwise, unlike a node's rotation: the hand goes from 400, 300 to 300,
    // 400, and its 40 by 20 box stands upright.
    EXPECT_THAT(doll->boundingBox(), IsBox(290, 380, 20, 40));
    EXPECT_EQ(pixelAt({300, 400}), kGreen);
}

TEST_F(Skeletons, TheLoadingScaleEnlargesBonesPicturesAndMotion) {
    doll = addDoll(load(kSkeleton, kAtlas, 2), {});
    doll->setAnimation(1, "slide", false);
    wait(2);
    // Doubled, the hand gets to 200 + 120 = 320, and half the picture's 80 takes the left edge to
    // 280.
    EXPECT_THAT(doll->boundingBox(), IsBox(280, -20, 80, 40));
}

TEST_F(Skeletons, CurvesSetThePaceBetweenKeys) {
    doll->setAnimation(1, "curves", false);
    wait(0.9f);
    // The first key is stepped, so y stays 0 until the key at 1 second.
    EXPECT_THAT(hand(), IsAt(100, 0));
    wait(0.6f);
    // Half way in time between the keys. Both inner control values are 0, which leaves 0.5 cubed =
    // 0.125 of the way: 100 + 80 * 0.125 = 110, where a straight line would give 140.
    EXPECT_THAT(hand(), IsAt(100, 110));
}

TEST_F(Skeletons, QueueingStartsAtOnceOnAnIdleTrackAndBehindALoopAtItsEnd) {
    doll->addAnimation(1, "slide", true);
    wait(2.5f);
    // Half way through the third round: 100 + 60 / 2.
    EXPECT_THAT(hand(), IsAt(130, 0));
    doll->addAnimation(1, "raise", false);
    // The round ends at 3 seconds; this wait stops at 2.95 and the next one at 3.05.
    wait(0.45f);
    EXPECT_EQ(playing(), "slide");
    wait(0.1f);
    EXPECT_EQ(playing(), "raise");
    wait(5);
    // "raise" reached its end long ago, so "slide" starts without waiting for a frame, and nothing
    // of the old turn is left in the hand's place.
    doll->addAnimation(1, "slide", false);
    EXPECT_EQ(playing(), "slide");
    wait(0.5f);
    EXPECT_THAT(hand(), IsAt(130, 0));
}

TEST_F(Skeletons, AHigherTrackOverridesOnlyWhatItKeys) {
    doll->setAnimation(0, "raise", false);
    doll->setAnimation(1, "slide", false);
    wait(2);
    // "raise" turns the hand to 0, 100, and "slide" adds its 60 without undoing a turn it has no
    // key for.
    EXPECT_THAT(hand(), IsAt(60, 100));
}

TEST_F(Skeletons, SlotAlphaBelongsToTheInstanceAndSurvivesAChangeOfAnimation) {
    const auto shared = load(kSkeleton, kAtlas);
    Skeleton* faded = addDoll(shared, {100, 100});
    addDoll(shared, {100, 200});
    faded->findSlot("glove")->color.alpha = 128;
    faded->setAnimation(1, "raise", false);
    faded->addAnimation(1, "slide", false);
    wait(3);
    // "slide" has taken the hand to 100 + 100 + 60 and does not key the glove, so the red one is
    // back, at half strength over black.
    EXPECT_THAT(pixelAt({260, 100}), LooksLike(Color{128, 0, 0}));
    EXPECT_EQ(pixelAt({200, 200}), kRed);
}

TEST_F(Skeletons, AnUnknownAnimationIsReportedAndChangesNothing) {
    doll->setAnimation(1, "slide", true);
    doll->setAnimation(1, "fly", true);
    EXPECT_EQ(playing(), "slide");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("fly")));
}

TEST_F(Skeletons, DamagedFilesAreReportedOnceAndLeaveAnEmptySkeleton) {
    const std::string cases[][4] = {
        {kSkeleton, "", "doll.atlas", "is no atlas"},
        {kSkeleton, replaced(kAtlas, "16 0", "x 0"), "doll.atlas", "is no atlas"},
        {kSkeleton, replaced(kAtlas, "page", "gone"), "gone.png", "cannot be read"},
        {kSkeleton, replaced(kAtlas, "green", "blue"), "doll.json", "green part"},
        {std::string(kSkeleton, 200), kAtlas, "doll.json", "is no skeleton"},
        {"[1, 2]", kAtlas, "doll.json", "is no skeleton"},
        {replaced(kSkeleton, R"("parent": "root")", R"("parent": "hand")"), kAtlas, "doll.json", "named hand"},
        {replaced(kSkeleton, R"("x": 100)", R"("x": "far")"), kAtlas, "doll.json", "is no skeleton"},
        {replaced(kSkeleton, R"("time": 2)", R"("time": 0)"), kAtlas, "doll.json", "out of order"},
        {replaced(kSkeleton, "0.667, 0", "0.667"), kAtlas, "doll.json", "is no skeleton"},
    };
    // A region or a parent that cannot be found is blamed on the skeleton file, a lost page on the
    // picture. The bone whose parent is "hand" is the hand itself.
    for (const auto& [skeleton, atlas, file, reason] : cases) {
        Skeleton* empty = addDoll(load(skeleton, atlas));
        // An empty skeleton has no "raise", and asking for it must not add a second report.
        empty->addAnimation(1, "raise", true);
        step();
        draw();
        EXPECT_TRUE(empty->boundingBox().isEmpty());
        expectReport(file, reason);
    }
}

TEST_F(Skeletons, WhatADamagedFileSaysIsLoggedWithItsControlCharactersShown) {
    // The escapes become real control characters once the JSON is read. Logged as they are, the
    // line break would split the entry and a terminal would obey the others.
    load(replaced(kSkeleton, R"("parent": "root")", R"("parent": "h\u001b[2J\r\nand\u009b\u007f")"), kAtlas);
    const auto errors = takeErrors();
    // Asserted, as the checks below read the first entry.
    ASSERT_THAT(errors, ElementsAre(HasSubstr(R"(named h\x1b[2J\x0d\x0aand\xc2\x9b\x7f)")));
    // Taken as unsigned, since a plain char above 0x7f can be negative and would count as below
    // 0x20.
    EXPECT_FALSE(std::ranges::any_of(errors[0], [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; }));
    // U+009B takes two bytes in UTF-8, both above 0x7f, so the check before this one does not
    // catch it.
    EXPECT_THAT(errors[0], Not(HasSubstr("\xc2\x9b")));
}

}  // namespace
}  // namespace game::test
