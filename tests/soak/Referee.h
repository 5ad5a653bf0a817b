#pragma once

#include <map>
#include <set>

#include "support/HeadlessGame.h"

namespace game::test {

/// Watches every frame of a long run, and takes the debug log as it goes, for what must never happen, and tells each
/// fault once, with the seed and the game time at which it happened:
/// - a view whose progress step is taken twice in one visit;
/// - a looping sound that goes on after the scene it started in has gone;
/// - input that stays shut for a minute while the game is in front;
/// - an error in the log.
class Referee {
public:
    Referee(HeadlessGame& game, std::uint32_t seed);

    /// Call after every frame.
    void afterStep();

    /// Each visit is one view that the game has built, from its first frame in charge.
    [[nodiscard]] int visits() const { return visits_; }
    /// The level and view of the latest visit, as they were when it began: by the time it is asked, the next
    /// scene may have been built and changed `which_level`.
    [[nodiscard]] std::pair<int, int> visited() const { return {visit_.level, visit_.viewNumber}; }
    [[nodiscard]] const std::set<std::pair<int, int>>& viewsReached() const { return viewsReached_; }
    [[nodiscard]] int faults() const { return static_cast<int>(faultsTold_.size()); }

    /// What the player sees now, in a few words.
    [[nodiscard]] static std::string whereWeAre();
    [[nodiscard]] static std::string describe(Scene* scene);
    /// "seed 7 at 1:02:03" for a message.
    [[nodiscard]] std::string when() const;
    /// Fails the test with the message, unless a fault of that kind and place has been told already.
    void fault(const std::string& kind, const std::string& message);

private:
    struct Visit {
        std::weak_ptr<const Node> layer;
        int level = 0;
        int viewNumber = 0;
        int steps = 0;
        std::string name;
    };
    struct Loop {
        // The scene in charge when it started, and the one that was about to take over: either may own it, since
        // a view is built before its scene comes in.
        std::weak_ptr<const Node> before;
        std::weak_ptr<const Node> after;
        std::string startedIn;
    };

    void followVisit();
    void countSteps();
    void checkLoops();
    void checkInput();

    HeadlessGame& game_;
    std::uint32_t seed_;
    std::weak_ptr<const Node> settledScene_;
    std::string settledName_;
    Visit visit_;
    int visits_ = 0;
    std::size_t effectsSeen_ = 0;
    std::map<std::size_t, Loop> loops_;  // by their place in the record of effects
    double shutSince_ = 0;
    std::set<std::pair<int, int>> viewsReached_;
    std::set<std::string> faultsTold_;
};

}  // namespace game::test
