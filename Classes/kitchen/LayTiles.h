#pragma once

#include "kitchen/CarryView.h"

namespace game::kitchen {

/// Any of the three tiles fits any of the three gaps.
class LayTiles : public CarryView {
public:
    explicit LayTiles(LevelLayer& level);

private:
    struct Gap {
        Rect catchment;
        Vec2 tilePlace;
        Sprite* marker;
    };

    void addTile(Vec2 from, Vec2 home);
    void addGap(Vec2 corner, Vec2 tilePlace, Vec2 markerPlace);

    bool land(const Piece& tile, Vec2 finger) override;

    std::vector<Gap> gaps_;
};

}  // namespace game::kitchen
