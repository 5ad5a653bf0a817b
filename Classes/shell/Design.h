#pragma once

#include "shell/Globals.h"

// The space that every screen is laid out in, and the conventions that all screens share.
namespace game {

constexpr Size kDesignSize{1024, 768};
constexpr Vec2 kDesignCentre = kDesignSize.centre();

/// The window against the design size. The launch makes the two the same, so plain numbers serve as they are.
constexpr float xFactor = 1;
constexpr float yFactor = 1;
constexpr float avgFactor = (xFactor + yFactor) / 2;

/// Where a node waits, out of sight and reach.
constexpr Vec2 ParkPosition{100000, 100000};

inline void park(Node* node) {
    node->setPosition(ParkPosition);
}

/// A node's tag doubles as its state.
constexpr int kReadyTag = 1;
constexpr int kBusyTag = 10;
constexpr int kSpentTag = 20;

/// A wide window stretches the design space. Screens undo that by narrowing their layer, and widen their backdrop.
constexpr float kWideLayerScale = 0.8f;
constexpr float kWideBackdropScale = 1.3f;

/// `I5_Width` as a distance.
inline float sideInset() {
    return static_cast<float>(I5_Width);
}

}  // namespace game
