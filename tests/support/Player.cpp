/*
 * Drives the level views by simulated touches, aimed at sprites found in the scene and at dirt
 * found in screenshots. playLevel calls playUntilView, and both call playView, which repeats the
 * view's script until the level is finished or replaced; the scripts call back into the tapping,
 * dragging and rubbing methods. A stroke is a pickUp, then carryTip for each spot, then a release.
 * The count behind reach and the record of seen dirt last for one stage, and beginStage clears
 * them.
 */
#include "support/Player.h"

#include <gtest/gtest.h>

#include "menus/LevelScreen.h"
#include "menus/StickerView.h"
#include "support/LevelScripts.h"
#include "support/MenuPlayer.h"
#include "support/SeenDirt.h"

namespace game::test {
namespace {

constexpr int kMostAttempts = 60;
constexpr float kLookAround = 2.2f;  // seconds, in which everything has come in
constexpr float kStride = 14;        // units in a frame

using Ending = ViewScript::Ending;

Vec2 insideWindow(Vec2 point) {
    // A point outside the window ends up two units within its edge, so a finger sent there still
    // touches the window.
    return {std::clamp(point.x, 2.0f, kDesignSize.width - 2), std::clamp(point.y, 2.0f, kDesignSize.height - 2)};
}

}  // namespace

const Sprite* SeenTool::sprite() const {
    const Sprite* found = findPicture(picture);
    return found == nullptr && otherPicture != nullptr ? findPicture(otherPicture) : found;
}

const ViewScript& Player::script() {
    return scriptOfLevel(which_level).at(static_cast<std::size_t>(level()->viewNumber() - 1));
}

bool Player::playView() {
    if (!waitForLevel()) return false;
    // Held weakly, so that a new level is not taken for the old one, even at the same address. The
    // null check in isCurrent matters: without it, no level at all would equal an expired pointer.
    const auto view = level()->weak_from_this();
    const auto isCurrent = [&] { return level() != nullptr && level() == view.lock().get(); };
    const ViewScript& current = script();
    beginStage("");

    game.wait(kLookAround);
    if (!waitForLevel()) return false;
    reach(Moment::Start);
    for (int attempt = 0; isCurrent() && !level()->isFinished(); ++attempt) {
        // Attempts 0 to 59 are made; a view still unfinished after those sixty fails the test.
        if (attempt == kMostAttempts) {
            ADD_FAILURE() << current.name << " cannot be finished";
            return false;
        }
        current.attempt(*this);
        // A view that ends by itself, or never, gets a single attempt.
        if (current.ending != Ending::ByPlay) break;
        // The next attempt must find open input, but waiting for that alone could hang on a view
        // that has finished or gone.
        game.waitUntil([&] { return !isCurrent() || level()->isFinished() || input().isOpen(); });
    }
    game.wait(0.4f);
    if (isCurrent()) reach(Moment::Finished);
    // No successor is to be expected here, so waiting for one would fail the test.
    if (current.ending == Ending::Never) return true;

    const bool hasMovedOn = game.waitUntil([&] { return !isCurrent(); });
    EXPECT_TRUE(hasMovedOn) << "nothing follows " << current.name;
    return hasMovedOn && waitForLevel();
}

bool Player::playUntilView(int number) {
    while (waitForLevel()) {
        // Overshooting counts as failure: asked for view 3 with view 4 already running, this
        // returns false.
        if (level()->viewNumber() >= number) return level()->viewNumber() == number;
        if (script().ending == Ending::Never || !playView()) break;
    }
    return false;
}

bool Player::playLevel() {
    return playUntilView(static_cast<int>(scriptOfLevel(which_level).size())) && playView();
}

bool Player::waitForLevel() {
    game.waitForInput();
    // A sticker wall stands between two levels' views and has to be left before a level can take
    // touches.
    if (find<StickerView>() != nullptr) {
        ++stickerWallsSeen;
        leaveStickerWall(game);
    }
    const bool isReady = game.waitFor<LevelLayer>() != nullptr;
    EXPECT_TRUE(isReady) << "no level takes touches";
    return isReady;
}

void Player::reach(Moment moment) {
    // Moments are told in rising order only. After Halfway (2) the count is 3, so a second Halfway
    // or a late NextStage (1) is dropped, while Finished (3) still passes.
    if (momentsReached_ > static_cast<int>(moment)) return;
    momentsReached_ = static_cast<int>(moment) + 1;
    if (onMoment) onMoment(moment);
}

void Player::reachStage(const std::string& name) {
    if (name == stage_) return;
    // Clearing the count first lets NextStage through again, and Halfway after it.
    beginStage(name);
    game.wait(kLookAround);
    reach(Moment::NextStage);
}

void Player::beginStage(const std::string& name) {
    stage_ = name;
    momentsReached_ = 0;
    dirtAtStart_ = 0;
    dirtyArea_ = {};
    cleanLooks_ = 0;
}

bool Player::pickUp(const SeenTool& tool) {
    Vec2 lastPlace = ParkPosition;
    const bool liesStill = game.waitUntil(
        [&] {
            const Sprite* sprite = tool.sprite();
            // The exchange stores this poll's position and yields the last one, so the tool must
            // be found twice running at the same place. A tool that goes out of sight between
            // polls keeps its last known place.
            return sprite != nullptr && std::exchange(lastPlace, sprite->position()) == sprite->position() &&
                   input().isOpen();
        },
        4);
    if (!liesStill) return false;
    game.press(insideWindow(inWindow(lastPlace + tool.handle)));
    // A tool may jump to the finger with the first move.
    game.moveFinger(game.finger() - Vec2{2, 0});
    return isStillRubbing();
}

bool Player::isStillRubbing() const {
    return level() != nullptr && level()->isHolding() && input().isOpen();
}

void Player::carryTip(const SeenTool& tool, Vec2 point) {
    const Sprite* sprite = tool.sprite();
    if (sprite == nullptr || !isStillRubbing()) return;
    // The finger moves by as much as the tip is short of the point. With the finger at (100, 100),
    // the tip at (120, 150) and the point at (200, 150), the goal is (180, 100).
    const Vec2 goal = insideWindow(game.finger() + point - inWindow(sprite->position() + tool.tip));
    // With a small scrub on the spot, as a hand makes.
    for (const Vec2 stop : {goal, insideWindow(goal + Vec2{6, 6}), goal}) {
        while (game.finger() != stop && isStillRubbing()) {
            // A stop 35 units away is reached in steps of 14, 14 and 7, the cap of 1 keeping the
            // last from overshooting. The loop condition rules out a distance of zero before the
            // division.
            game.moveFinger(lerp(game.finger(), stop, std::min(kStride / distance(game.finger(), stop), 1.0f)));
        }
    }
}

void Player::rubWhatIsSeen(const SeenTool& tool) {
    constexpr int kLooksPerStroke = 12;
    constexpr int kSpotsPerLook = 3;
    if (pickUp(tool)) {
        // What has been tried is given up for this stroke, or a spot out of reach would hold the player for ever.
        std::vector<Vec2> tried;
        for (int look = 0; look < kLooksPerStroke && isStillRubbing(); ++look) {
            auto dirt = seenDirt(game);
            for (const Vec2 point : dirt) dirtyArea_ = dirtyArea_.united(Rect::around(point, {1, 1}));
            // A canvas may hide more than it shows, where it is the same as what lies under it. When a second
            // stroke finds nothing more to see and the work goes on, the whole place that was dirty is gone over.
            if (look == 0 && dirt.empty() && ++cleanLooks_ > 1 && !dirtyArea_.isEmpty()) {
                sweepRows(tool, dirtyArea_, kRowSpacing);
                break;
            }
            dirtAtStart_ = std::max(dirtAtStart_, dirt.size());
            // Halfway means under three fifths of the most dirt seen in this stage: from 100
            // points, 59 will do and 60 will not.
            if (dirt.size() * 5 < dirtAtStart_ * 3) reach(Moment::Halfway);
            // A small job would be over between two looks, before anyone had seen it half done.
            const bool isWatched = onMoment && momentsReached_ <= static_cast<int>(Moment::Halfway);
            rubSpots(tool, std::move(dirt), tried, isWatched ? 1 : kSpotsPerLook);
        }
    }
    // Done even when the tool was not taken, so that an attempt ends with the finger lifted.
    game.release();
}

void Player::rubSpots(const SeenTool& tool, std::vector<Vec2> dirt, std::vector<Vec2>& tried, int spots) {
    constexpr float kSpotRadius = 30;
    for (int spot = 0; spot < spots; ++spot) {
        // Spots near a tried one are dropped whether or not they came clean. This runs again for
        // each spot, as the one just rubbed rules out its neighbours too.
        std::erase_if(dirt, [&](Vec2 point) {
            return std::ranges::any_of(tried, [&](Vec2 done) { return distance(done, point) < kSpotRadius; });
        });
        if (dirt.empty()) break;
        // The stroke's first spot is drawn at random, so a repeated attempt need not start at the
        // same place; from then on the way leads to the nearest.
        const Vec2 from = tried.empty() ? randomOf(dirt) : tried.back();
        tried.push_back(std::ranges::min(dirt, {}, [&](Vec2 point) { return distance(from, point); }));
        carryTip(tool, tried.back());
    }
}

void Player::sweep(const SeenTool& tool, const Rect& area, float rowSpacing) {
    if (pickUp(tool)) sweepRows(tool, area, rowSpacing);
    game.release();
}

void Player::sweepRows(const SeenTool& tool, const Rect& area, float rowSpacing) {
    // The spacing is an upper limit: a height of 120 at 50 gives 3 gaps of 40, so four lines from
    // top to bottom. A flat area still gets one gap, and is gone over twice.
    const int rows = std::max(static_cast<int>(std::ceil(area.height / rowSpacing)), 1);
    for (int row = 0; row <= rows && isStillRubbing(); ++row) {
        const float y = area.top() - area.height * static_cast<float>(row) / static_cast<float>(rows);
        // Even rows run from right to left and odd ones back, so the tip goes down to the next row
        // at the side where it already is.
        carryTip(tool, {row % 2 == 0 ? area.right() : area.x, y});
        carryTip(tool, {row % 2 == 0 ? area.x : area.right(), y});
        if (row >= rows / 3 && isStillRubbing()) reach(Moment::Halfway);
    }
}

void Player::popBubble(const std::string& picture) {
    game.wait(0.2f);
    const auto bubbles = findPictures(picture);
    if (bubbles.empty()) return;
    game.tap(windowBox(*randomOf(bubbles)).centre());
    // Counted before the tap, so this is told from the tap at which six were in sight.
    if (bubbles.size() <= 6) {
        game.wait(0.1f);
        reach(Moment::Halfway);
    }
}

void Player::dragTo(const Node& piece, Vec2 point) {
    game.drag(windowBox(piece).centre(), insideWindow(inWindow(point)));
}

void Player::decorate(const std::string& buttonPicture, std::span<const Vec2> places) {
    // They come row by row: the kind's button, then the variant's.
    const auto buttons = findPictures(buttonPicture);
    const std::size_t rows = buttons.size() / 2;
    for (std::size_t i = 0; i < places.size(); ++i) {
        game.waitForInput();
        game.tap(windowBox(*buttons.at(i % rows * 2)).centre());
        // The variant is taken from another row than the kind, shifting by one more each round.
        // With 3 rows, place 0 uses buttons 0 and 3, and place 3 uses 0 and 5.
        dragTo(*buttons.at((i + 1 + i / rows) % rows * 2 + 1), places[i]);
        if (i == places.size() / 2) reach(Moment::Halfway);
    }
}

void Player::takePhoto() {
    game.waitForInput();
    game.tapPicture("Setting_camera.png");
    closeAlbum(game);
}

void playEveryLevel(Player& player) {
    HeadlessGame& game = player.game;
    for (const LevelNumber level : {kBathroom, kBedroom, kKitchen, kDecoration}) {
        enterLevel(game, level);
        // A failed assertion leaves this function alone, so the caller goes on unless it checks
        // for failure itself.
        ASSERT_TRUE(player.playLevel());
        engine::seedRandom(1);
        game.pressBack();
        ASSERT_NE(game.waitFor<LevelScreen>(), nullptr);
    }
}

}  // namespace game::test
