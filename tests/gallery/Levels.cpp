#include "gallery/Gallery.h"
#include "level/Progress_bar.h"
#include "support/MenuPlayer.h"
#include "support/Player.h"
#include "support/SceneSearch.h"
#include "support/SeenDirt.h"

namespace game::test {
namespace {

using Moment = Player::Moment;

/// What shows where to touch pulses or blinks, and should be drawn while it is bright.
void waitForHints(HeadlessGame& game) {
    constexpr float kLongestFade = 1.5f;
    const auto isFaded = [](const Sprite* sprite) {
        return sprite->opacity() < 240 && sprite->runningActions() > 0 && !windowBox(*sprite).isEmpty();
    };
    game.waitUntil([&] { return std::ranges::none_of(findAll<Sprite>(), isFaded); }, kLongestFade);
}

std::string nameOf(Moment moment, const std::string& stage) {
    switch (moment) {
        case Moment::Start:
            return "start";
        case Moment::NextStage:
            return stage;
        case Moment::Halfway:
            return stage.empty() ? "half" : stage + "-half";
        case Moment::Finished:
            break;
    }
    return "finished";
}

/// A finished view must look plainly unlike its start to a child: more than this share of its pixels changes.
constexpr double kLeastChange = 0.02;
constexpr int kPlainChange = 24;  // in any channel

double shareChanged(const Image& before, const Image& after) {
    long changed = 0;
    for (std::size_t pixel = 0; pixel < before.pixels.size(); ++pixel) {
        const Color a = before.pixels[pixel];
        const Color b = after.pixels[pixel];
        const int most = std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
        if (most > kPlainChange) ++changed;
    }
    return static_cast<double>(changed) / static_cast<double>(before.pixels.size());
}

/// Views whose one tap changes nothing in their own scene but the target ring: what it did is drawn in the next view,
/// which follows at once. Those are judged by how unlike their start the next view begins.
bool showsItsResultInTheNextView(const std::string_view name) {
    return name == "add-ribbons" || name == "tie-back";
}

/// Points of seen dirt, 8 pixels apart, that may lie in the bar's box where a patch only touches its edge.
constexpr long kEdgeOfDirt = 4;

bool isBubbleOrTarget(const Sprite& sprite) {
    const std::string& picture = sprite.picture();
    return picture.starts_with("Phs1_Common_View_Balloon") || picture.starts_with("Dish_Poping_") ||
           picture == "Indication.png";
}

/// The kitchen's bubbles and dishes start anywhere in the window and drift over all of it, partly off its edges, so
/// that one may pass under the progress bar at any moment: their places are left out.
bool scattersBubblesOverTheWindow(LevelNumber level, const std::string_view name) {
    return level == kKitchen && (name == "pop-bubbles" || name == "collect-dishes");
}

/// Nothing that the child must rub, pop or reach lies under the progress bar.
void expectClearOfTheProgressBar(HeadlessGame& game, LevelNumber level, const std::string& shot) {
    const auto* bar = find<Progress_bar>();
    if (bar == nullptr || !bar->progress_Back->isShown()) return;
    const Rect box = windowBox(*bar->progress_Back);
    const auto dirt = seenDirt(game);
    const auto under = std::ranges::count_if(dirt, [&](Vec2 point) { return box.contains(point); });
    EXPECT_LE(under, kEdgeOfDirt) << shot << ": dirt under the progress bar";
    if (scattersBubblesOverTheWindow(level, Player::script().name)) return;
    for (const Sprite* sprite : findAll<Sprite>()) {
        if (!isBubbleOrTarget(*sprite) || !sprite->isShown() || sprite->opacity() == 0) continue;
        EXPECT_FALSE(windowBox(*sprite).intersects(box))
            << shot << ": " << sprite->picture() << " under the progress bar";
    }
}

/// Plays a level, and draws each stage of each view at its start and half done, each view finished, and the album.
/// It fails where a view ends looking much as it began (its first view, an overview, aside), or hides its work under
/// the progress bar.
void drawLevel(LevelNumber level, const char* area) {
    HeadlessGame game;
    Player player(game);
    int drawn = 0;
    std::optional<Image> start;
    std::optional<Image> owedStart;  // of a view whose result the next one shows
    std::string owedShot;
    player.onMoment = [&](Moment moment) {
        if (moment == Moment::Start) drawn = 0;
        if (moment < Moment::Halfway && Player::script().ending == ViewScript::Ending::ByPlay) waitForHints(game);
        const int view = Player::level()->viewNumber();
        const std::string shot =
            format("%02d-%s-%d-%s", view, Player::script().name, ++drawn, nameOf(moment, player.stage()).c_str());
        game.saveScreenshot(galleryFile(area, shot));
        if (moment == Moment::Start) {
            start = game.screenshot();
            if (owedStart) {
                EXPECT_GT(shareChanged(*owedStart, *start), kLeastChange) << owedShot << " is not seen next";
            }
            owedStart.reset();
        }
        if (moment < Moment::Halfway) expectClearOfTheProgressBar(game, level, shot);
        if (moment == Moment::Finished && start && view > 1) {
            if (showsItsResultInTheNextView(Player::script().name)) {
                owedStart = start;
                owedShot = shot;
            } else {
                EXPECT_GT(shareChanged(*start, game.screenshot()), kLeastChange) << shot << " looks as it began";
            }
        }
    };
    enterLevel(game, level);
    ASSERT_TRUE(player.playLevel());

    game.tapPicture("Setting_camera.png");
    game.wait(3.5f);
    game.saveScreenshot(galleryFile(area, "album"));
}

TEST(Gallery, Bathroom) {
    drawLevel(kBathroom, "bathroom");
}

TEST(Gallery, Bedroom) {
    drawLevel(kBedroom, "bedroom");
}

TEST(Gallery, Kitchen) {
    drawLevel(kKitchen, "kitchen");
}

TEST(Gallery, Decoration) {
    drawLevel(kDecoration, "decoration");
}

}  // namespace
}  // namespace game::test
