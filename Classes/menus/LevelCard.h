#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// A room of the level selection's house with its swinging name: a picture in English, a label in other languages.
class LevelCard : public Node {
public:
    struct Setup {
        int number;
        Vec2 roomAt;
        Vec2 nameAt;
        const char* labelKey;
        float labelLift = 0;  ///< above the name picture
        Size labelBox{200, 150};
    };

    explicit LevelCard(const Setup& setup);

    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] const Sprite& room() const { return *room_; }

    /// Answers a tap, and calls back when that is over.
    void pop(std::function<void()> then);

private:
    int number_;
    Sprite* room_;
    Sprite* name_;
};

}  // namespace game
