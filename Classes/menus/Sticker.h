#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// An earned sticker. It stays wherever it is dropped, for the rest of the run.
class Sticker : public Sprite {
public:
    static constexpr int kRestingZ = 9;

    explicit Sticker(int number);

    void pickUpAt(Vec2 point);
    void drop();

private:
    [[nodiscard]] Vec2& storedPlace() const;

    int number_;
};

}  // namespace game
