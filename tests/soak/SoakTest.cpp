/*
 * Plays the game from one seed for a set length of game time, with a scripted player that acts on
 * what is on screen and a toddler that gets in its way, while the referee looks on after every
 * frame. Each turn of Soak::runFor notes a new visit, checks for a standstill, lets the toddler
 * act, restores the window and then makes one move through playOn. The target view links the two
 * sides: reaching it lets the toddler loose, and being out of a level again ends that and picks
 * the next target. The remaining tests bring about faults on purpose, or a case that only
 * resembles one, to check the referee itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <ranges>

#include "menus/AlbumView.h"
#include "menus/LanguageSelection.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/StickerView.h"
#include "shell/Routes.h"
#include "soak/Referee.h"
#include "soak/Toddler.h"
#include "support/LevelScripts.h"
#include "support/OpenView.h"

namespace game::test {
namespace {

using View = std::pair<int, int>;  // level, and view in it

constexpr double kShortForm = 0.75;  // hours of game time, when no other length is asked for
constexpr int kMostAttempts = 80;    // at a view, before it counts as one that cannot be finished
// In seconds of game time, like kReportEvery below, since both are compared with differences of
// game_.now().
constexpr double kLongestWithoutNewView = 20 * 60;
constexpr double kReportEvery = 30 * 60;

struct Budget {
    std::uint32_t seed = 1;
    double hours = kShortForm;
};

// A variable that is set but does not begin with a number makes std::stoul or std::stod throw, so
// the test ends there instead of running with the defaults.
Budget budget() {
    Budget budget;
    if (const char* seed = std::getenv("TOLVENHURST_SOAK_SEED")) budget.seed = std::stoul(seed);
    if (const char* hours = std::getenv("TOLVENHURST_SOAK_HOURS")) budget.hours = std::stod(hours);
    return budget;
}

// Views are numbered from 1 and the scripts are the only source of their count, so a valid view
// number lies between 1 and this value.
int viewCount(int level) {
    return static_cast<int>(scriptOfLevel(level).size());
}

/// A child who knows the game plays on by sight from whatever state the game is in, a step at a time; a toddler's
/// hands get in the way now and then. The child aims at the view that the toddler has had least of, plays there
/// without the toddler, and lets the toddler loose from that view on.
class Soak {
public:
    explicit Soak(const Budget& budget)
        : game_(budget.seed), toddler_(game_, budget.seed), referee_(game_, budget.seed), random_(budget.seed) {
        // The hook holds this object's address, so a Soak has to stay where it was built for as
        // long as its game takes steps.
        game_.afterStep = [this] { referee_.afterStep(); };
        // Every scripted view needs its entry before aim() runs: aim() dereferences the smallest
        // one, and onNewVisit() counts only views that are already in the map.
        for (int level = kBathroom; level <= kDecoration; ++level) {
            for (int view = 1; view <= viewCount(level); ++view) timesMessed_[{level, view}] = 0;
        }
        aim();
    }

    // The length is game time, not wall time. A fatal failure ends the run early, while a
    // non-fatal one lets it go on and gather more.
    void runFor(double seconds) {
        const auto started = std::chrono::steady_clock::now();
        double lastNewView = 0;
        double lastReport = 0;
        int visits = 0;
        while (game_.now() < seconds && !testing::Test::HasFatalFailure()) {
            // Compares the count with that of the previous turn and stores the new one in the same
            // expression. If several visits began within one turn, onNewVisit() runs once, for the
            // latest.
            if (referee_.visits() != std::exchange(visits, referee_.visits())) {
                lastNewView = game_.now();
                onNewVisit();
            }
            if (game_.now() - lastNewView > kLongestWithoutNewView) {
                referee_.fault("no way on", "no new view for twenty minutes, in " + Referee::whereWeAre());
                // Starts the twenty minutes afresh, or the check would hold again on every
                // following turn.
                lastNewView = game_.now();
            }
            if (game_.now() - lastReport >= kReportEvery) {
                lastReport = game_.now();
                std::printf("%s, after %.0f s: %d visits, %zu views\n", referee_.when().c_str(),
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                            referee_.visits(), referee_.viewsReached().size());
                std::fflush(stdout);
            }
            // Once loose, the toddler acts on every turn and may do anything. Before that it acts
            // only when randomBelow(8) gives 0, and without touches or the back key, so that the
            // player can still get to the target.
            if (isLoose_ || randomBelow(8) == 0) toddler_.fidget(isLoose_);
            toddler_.restoreWindow();
            playOn();
        }
        // The toddler may have left a finger down on its last turn.
        game_.release();
    }

    [[nodiscard]] const Referee& referee() const { return referee_; }
    [[nodiscard]] int timesFreed() const { return timesFreed_; }

private:
    /// Picks the view that the toddler has had least of.
    void aim() {
        // Ties are settled by a seeded draw. With counts of 2, 1 and 1, fewest is 1 and the target
        // is one of the last two views. The distribution includes both its ends, hence the size
        // less one.
        const int fewest =
            std::ranges::min_element(timesMessed_, {}, [](const auto& entry) { return entry.second; })->second;
        std::vector<View> least;
        for (const auto& [view, times] : timesMessed_) {
            if (times == fewest) least.push_back(view);
        }
        target_ = least.at(std::uniform_int_distribution<std::size_t>(0, least.size() - 1)(random_));
    }

    void onNewVisit() {
        attempts_ = 0;
        failedAttempts_.clear();
        const View view = referee_.visited();
        // With the target {1, 5}, a visit to {1, 4} changes nothing, while {1, 5} or {1, 6} frees
        // the toddler: a later view counts too, in case the target was passed between two turns.
        // The visit that frees it is also counted below, as isLoose_ is set by then.
        if (!isLoose_ && view.first == target_.first && view.second >= target_.second) {
            isLoose_ = true;
            ++timesFreed_;
        }
        if (isLoose_ && timesMessed_.contains(view)) ++timesMessed_[view];
    }

    void playOn() {
        if (!game_.waitForInput()) return;  // the referee tells of one that lasts
        // Out of a level the toddler's turn is over. The new target is chosen before the branches
        // below, because the level selection taps the level it names.
        if (Player::level() == nullptr && isLoose_) {
            isLoose_ = false;
            aim();
        }
        // The order of these checks is a priority: an open album or sticker wall is dealt with
        // first, even if a level can be found as well.
        if (find<AlbumView>() != nullptr || find<StickerView>() != nullptr) {
            if (find<StickerView>() != nullptr) game_.wait(1.6f);  // it ignores touches for a while
            tapIfSeen("Setting_Pre.png");
        } else if (find<LanguageSelection>() != nullptr) {
            game_.pressBack();
        } else if (LevelLayer* level = Player::level()) {
            playView(*level);
        } else if (find<LevelScreen>() != nullptr) {
            tapIfSeen(format("LS_Level%d.png", target_.first));
        } else if (find<MainScreen>() != nullptr) {
            tapIfSeen("MS_Play.png");
        } else {
            // Game time has to move on even when nothing is recognised, since runFor() ends by
            // game_.now().
            game_.wait(0.5f);
        }
    }

    void playView(LevelLayer& level) {
        // The number has to be checked before the script is asked for, as only views 1 to
        // viewCount() have one.
        if (level.viewNumber() < 1 || level.viewNumber() > viewCount(which_level)) {
            referee_.fault("no script", "no script plays " + Referee::whereWeAre());
            game_.pressBack();
            return;
        }
        const ViewScript& script = Player::script();
        // Such a view has no end to wait for, so it is attempted once in a visit and then left by
        // a button.
        if (script.ending == ViewScript::Ending::Never && attempts_ > 0) {
            // A level's last view: on to the next level, or from the last one to the level selection.
            if (!tapIfSeen("Setting_nxt.png")) tapIfSeen("Setting_Menu.png");
            return;
        }
        if (level.isFinished()) {
            game_.wait(0.5f);
            return;
        }
        // Attempts 1 to 80 are played and the 81st call gives up. The count stays above the limit
        // until onNewVisit() clears it, so further calls in the same visit go straight back too.
        if (++attempts_ > kMostAttempts) {
            referee_.fault(std::string("cannot be finished: ") + script.name,
                           format("%s cannot be finished in %d attempts; %s", Referee::whereWeAre().c_str(),
                                  kMostAttempts, failedAttempts_.c_str()));
            game_.pressBack();
            return;
        }
        // What the toddler has done may leave a script without what it looks for; only the view's end counts.
        testing::TestPartResultArray failures;
        {
            // Failures are caught only while this object lives, so the inner block has to close
            // before they are read and before anything else may fail the test.
            const testing::ScopedFakeTestPartResultReporter quiet(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            script.attempt(player_);
        }
        // Only the first failure of a visit is kept, as the explanation given if the attempts run
        // out.
        if (failures.size() > 0 && failedAttempts_.empty()) {
            failedAttempts_ = std::string("an attempt said: ") + failures.GetTestPartResult(0).summary();
        }
    }

    // A miss costs half a second of game time, so a caller that tries again and again does not
    // stand still. The result lets playView() fall back on a second button.
    bool tapIfSeen(const std::string& picture) {
        const Sprite* sprite = findPicture(picture);
        if (sprite == nullptr) {
            game_.wait(0.5f);
            return false;
        }
        game_.tap(windowBox(*sprite).centre());
        return true;
    }

    // Comes first because the player, the toddler and the referee are all built with it and must
    // be gone before it is.
    HeadlessGame game_;
    Player player_{game_};
    Toddler toddler_;
    Referee referee_;
    std::mt19937 random_;
    std::map<View, int> timesMessed_;
    View target_;
    bool isLoose_ = false;
    int timesFreed_ = 0;
    int attempts_ = 0;
    std::string failedAttempts_;
};

// scripts/soak runs it for longer, and with other seeds.
TEST(Soak, AToddlerAmongThePlayBreaksNothing) {
    const Budget asked = budget();
    std::printf("seed %u, %.2f hours of game time; to repeat: scripts/soak --seed %u --hours %g\n", asked.seed,
                asked.hours, asked.seed, asked.hours);
    std::fflush(stdout);
    const auto started = std::chrono::steady_clock::now();

    Soak soak(asked);
    // The default of 0.75 hours makes 2700 seconds, enough for one of the half-hourly reports.
    soak.runFor(asked.hours * 3600);

    const auto& reached = soak.referee().viewsReached();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%.2f hours of game time in %.0f s: %d visits, %zu of 66 views, the toddler let loose %d times\n",
                asked.hours, wall, soak.referee().visits(), reached.size(), soak.timesFreed());
    // Shorter runs only print how many views they reached.
    if (asked.hours >= 4) {
        EXPECT_EQ(reached.size(), 66) << "a long run reaches every view";
    }
    if (soak.referee().faults() > 0)
        std::printf("to repeat: scripts/soak --seed %u --hours %g\n", asked.seed, asked.hours);
}

// A referee without teeth would let every soak pass.
TEST(Soak, TheRefereeTellsEachKindOfFault) {
    HeadlessGame game;
    Referee referee(game, 1);
    game.afterStep = [&] { referee.afterStep(); };
    LevelLayer& view = openView(game, kBathroom, 2);

    // This macro passes only if the block raises exactly one non-fatal failure and its text
    // contains the given words, so an unexpected second fault would show as well.
    EXPECT_NONFATAL_FAILURE(
        {
            view.progress_Bar->add_per(2);
            view.progress_Bar->add_per(2);
            game.step();
        },
        "took its progress step twice");
    // Input is shut again after every frame, just before the referee looks, so nothing that opens
    // it during a frame can break the minute. Hook and input are put back before the next block.
    EXPECT_NONFATAL_FAILURE(
        {
            game.afterStep = [&] {
                input().setEnabled(false);
                referee.afterStep();
            };
            game.wait(61);
            game.afterStep = [&] { referee.afterStep(); };
            input().setEnabled(true);
        },
        "no touch has got through for a minute");
    // The step lets the referee note the loop while the view is still in charge; the fault can
    // come only once the fade has replaced that scene.
    EXPECT_NONFATAL_FAILURE(
        {
            audio().playEffect("Clock Tap.mp3", true);
            game.step();
            fadeTo(routes.levelScreen(), 0.5f);
            game.waitUntil([] { return !director().isChangingScene(); });
        },
        "the loop Clock Tap.mp3, started in view 2 of level 1 (mop-footprints), sounds on in game::LevelScreen");
    EXPECT_NONFATAL_FAILURE(
        {
            logError("a picture is missing");
            game.step();
        },
        "a picture is missing");
    EXPECT_EQ(referee.faults(), 4);
}

TEST(Soak, TheRefereeLetsALevelsLoopSoundOnUnderTheStickerWall) {
    HeadlessGame game;
    Referee referee(game, 1);
    game.afterStep = [&] { referee.afterStep(); };
    check_progress_value = 20;
    openView(game, kBathroom, 3);
    ASSERT_TRUE(game.waitUntil([] { return find<StickerView>() != nullptr; }, 1));
    game.wait(2);
    // Without a loop that is really sounding, the absence of faults below would prove nothing.
    ASSERT_THAT(game.sounds.loops(), testing::Contains("Shower.mp3"));
    EXPECT_EQ(referee.faults(), 0);
}

}  // namespace
}  // namespace game::test
