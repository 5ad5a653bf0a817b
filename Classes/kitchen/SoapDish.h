#pragma once

#include "kitchen/StrokeView.h"

namespace game::kitchen {

struct SoapingSetup {
    const char* hand;  ///< that holds up the dirty dish
    const char* foam = "BassingView_Bubble.png";
    Vec2 foamPlace{286, 438};
    float foamScale = 1;
    StrokeSetup stroke;
    const char* line;
    float lineSeconds;
};

extern const SoapingSetup kFirstPlate;
extern const SoapingSetup kSecondPlate;
extern const SoapingSetup kCup;

/// One hand holds up a dish, and the other rubs it until it is all foam.
class SoapDish : public StrokeView {
public:
    SoapDish(LevelLayer& level, const SoapingSetup& setup);

private:
    void complete() override;

    Sprite* hand_ = nullptr;
    Sprite* foam_ = nullptr;
};

}  // namespace game::kitchen
