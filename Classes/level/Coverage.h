#pragma once

#include <vector>

#include "platform_ext/Prelude.h"

namespace game {

/// Points in columns, listed down each column from the top left.
struct Grid {
    Vec2 first;
    Vec2 step;
    int columns = 1;
    int rows = 1;

    [[nodiscard]] std::vector<Vec2> points() const;
};

/// How checkpoints are counted.
struct CoverageRule {
    enum class Order {
        OneAtATime,  ///< a test counts the first that the stamp meets
        AllAtOnce,   ///< a test counts every one that the stamp meets
        InTurn,      ///< one counts only when all before it have
    };

    /// A checkpoint is as large as this picture at this scale.
    const char* picture = "Phs2_MainView_Zoom_Object5.png";
    float scale = 0.3f;
    Order order = Order::OneAtATime;
    int contactsNeeded = 1;  ///< tests in which the stamp must meet a checkpoint
};

/// Tells how much of a canvas has been rubbed, by unseen checkpoints rather than by its pixels.
class Coverage {
public:
    Coverage(const std::vector<Vec2>& places, const CoverageRule& rule);

    /// Counts what the stamp meets where it lies. Returns whether that was anything.
    bool test(const Node& stamp);

    [[nodiscard]] int counted() const { return counted_; }
    [[nodiscard]] bool isComplete() const { return counted_ == std::ssize(checkpoints_); }

private:
    struct CoverageCheckpoint {
        Rect box;
        int contactsLeft;
    };

    std::vector<CoverageCheckpoint> checkpoints_;
    CoverageRule::Order order_;
    int counted_ = 0;
};

}  // namespace game
