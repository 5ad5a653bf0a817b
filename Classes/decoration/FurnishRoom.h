#pragma once

#include "decoration/DecorationLayer.h"
#include "level/DecorationPanel.h"
#include "level/PhotoCamera.h"

namespace game::decoration {

/// Chairs, tables and flower pots are dragged from the panel into the room, moved about or thrown into the bin, and
/// the room is photographed. It never ends by itself.
class FurnishRoom : public View {
public:
    explicit FurnishRoom(DecorationLayer& layer);

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    [[nodiscard]] bool isHolding() const override { return held_.has_value(); }

    // A new item of the kind at the point, unless the kind's tags have run out.
    void create_chair(int variant, Vec2 point) { create(kChair, variant, point); }
    void create_table(int variant, Vec2 point) { create(kTable, variant, point); }
    void create_pot(int variant, Vec2 point) { create(kFlowerPot, variant, point); }

private:
    /// In the order of the panel's rows.
    enum FurnitureKind : std::size_t { kTable, kChair, kFlowerPot };

    struct Item {
        Sprite* sprite;
        FurnitureKind kind;
    };

    void addItem(FurnitureKind kind, int variant, Vec2 position, int z);
    void create(FurnitureKind kind, int variant, Vec2 point);
    void takeItemAt(Vec2 point, bool inSilence);
    void throwAway();
    void dust_been_in();
    void dust_been_out();
    /// A word of praise, which cuts off the one before.
    void sound_appri();
    /// A short shine where an item was put down.
    void Toll_Parti_main(Vec2 point);

    DecorationPanel panel_;
    PhotoCamera camera_;
    std::array<Sprite*, 2> dustbin_;
    std::vector<Item> items_;  // oldest first
    std::array<int, 3> made_{};
    std::optional<Item> held_;
    EffectId praise_ = kNoEffect;
};

}  // namespace game::decoration
