#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// The column beside the sticker wall. Each sticker still to be earned shows there as a shadow with a numbered star.
class StickerTray : public Node {
public:
    static constexpr int kStickerCount = 7;

    /// Puts every sticker on its place in the tray, unless that has been done in this run.
    static void setHomePointsOnce();

    explicit StickerTray(int earned);

private:
    void addStar(int number, Vec2 position);
};

}  // namespace game
