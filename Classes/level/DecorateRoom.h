#pragma once

#include <map>

#include "level/DecorationPanel.h"
#include "level/PhotoCamera.h"
#include "level/View.h"

namespace game {

struct DecorationSetup {
    /// Adds the room, and narrows the layer.
    void (*addScenery)(LevelLayer& level);
    PanelSetup panel;
    /// How far right of the variants' column a drop still counts as on the panel. Without, the ornament's own width.
    std::optional<float> panelReach = 75;
    const char* dustbin = "Phs1_Dustbin_Part1.png";
    bool dragsClearButtons = false;  ///< the progress layer's
    float cameraY = 100;
    CameraSetup camera;
    const char* line;
    float lineSeconds;
};

/// A level's last view: ornaments are dragged from the panel into the room, moved about or thrown away, and the
/// room is photographed. It never ends by itself.
class DecorateRoom : public View {
public:
    DecorateRoom(LevelLayer& level, const DecorationSetup& setup);

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    [[nodiscard]] bool isHolding() const override { return isHolding_; }
    [[nodiscard]] bool hidesButtons() const override;

private:
    struct Item {
        Sprite* sprite;
        const Ornament* kind;
    };

    void addItem(const Ornament& kind, int variant, Vec2 position);
    void makeItem(int variant, Vec2 point);
    void takeItemAt(Vec2 point);
    void liftLastItem();
    void flashShine(Vec2 point, float delay);

    const DecorationSetup& setup_;
    DecorationPanel panel_;
    Sprite* dustbin_;
    ParticleSystem* shine_;
    PhotoCamera camera_;
    std::vector<Item> items_;  // the one handled last is last, and is the one that is held
    std::map<const Ornament*, int> made_;
    int nextTag_ = 1000;
    bool isHolding_ = false;
    bool areButtonsInTheWay_ = false;
};

}  // namespace game
