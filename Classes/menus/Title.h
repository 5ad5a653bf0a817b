#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// The game's name on the main screen. It makes its entrance, and shows off again when it is tapped.
class Title : public Node {
public:
    /// The English title stands in for a language that has no picture of its own.
    static Ref<Title> inLanguage(int languageId);

    static void sayName() { audio().playEffect("tolvenhurst.mp3"); }

    /// Replays if the point is on the title and it is at rest.
    void touch(Vec2 point);

protected:
    explicit Title(const std::string& boardPicture);

    /// Returns the seconds until it may be replayed again.
    virtual float replay() = 0;

    /// The picture that takes the taps. It starts at scale 0.
    [[nodiscard]] Sprite& board() const { return *board_; }
    static ActionRef swell();
    static ActionRef pulse();

private:
    void stayBusyFor(float seconds);

    Sprite* board_;
};

}  // namespace game
