#pragma once

#include <vector>

#include "menus/Title.h"

namespace game {

/// A roof, the letters and a ribbon, which drop in one by one.
class EnglishTitle : public Title {
public:
    EnglishTitle();

private:
    float replay() override;
    void dropPiece(int number, Vec2 landing);

    std::vector<Sprite*> pieces_;
};

}  // namespace game
